/** @file user_data.cpp A new in-memory profile and the document root's field list. */
#include "profile/user_data.h"

UserData::UserData() : UserData(std::make_shared<DataModel::ProfileData>(), {}) {}

UserData::UserData(std::shared_ptr<DataModel::ProfileData> profile, CarList cars)
    : UserProfileData(std::move(profile)), Cars(std::move(cars)), AppPauseDate(DateTime::Now()) {}

template <class V>
static void Fields(V& v, UserSaveData& r) {
    v("UserProfileData", r.UserProfileData);
    v("Cars", r.Cars);
}

NIGHTLANE_JSON_RECORD(UserSaveData)
