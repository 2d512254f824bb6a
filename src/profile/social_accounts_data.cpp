/** @file social_accounts_data.cpp Field list of the linked social accounts. */
#include "profile/social_accounts_data.h"

namespace DataModel {

template <class V>
static void Fields(V& v, SocialAccountsData& r) {
    v("GPGsId", r.GPGsId);
    v("GPGsNickname", r.GPGsNickname);
    v("FacebookId", r.FacebookId);
    v("FacebookNickname", r.FacebookNickname);
    v("AppleStoreId", r.AppleStoreId);
    v("AppleStoreNickname", r.AppleStoreNickname);
    v("SingInWithApple", r.SingInWithApple);
}

NIGHTLANE_JSON_RECORD(SocialAccountsData)

}  // namespace DataModel
