/** @file game_social_account_utils_test.cpp Which account the player is known by, and sign-ins on the other services. */
#include <gtest/gtest.h>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "platform/social_sign_in.h"
#include "services/game_social_account_utils.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

using testing_support::GlobalsTest;

class SocialAccountsTest : public GlobalsTest {
protected:
    ~SocialAccountsTest() override {
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
    }
    static void SignInToPlatform() {
        platform::SocialSignIn::Instance().SetAvailableAccount("platform-account");
        platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    }
    static void SignInToFacebook() {
        platform::SocialSignIn::Instance().SetAvailableAccount(SocialNetworkType::FACEBOOK, "fb-account");
        platform::SocialSignIn::Instance().SignInTo(SocialNetworkType::FACEBOOK, [](bool) {});
    }
};

TEST_F(SocialAccountsTest, TheSecondaryTypeIsFacebookOnlyWithBothIdsAndAFacebookSignIn) {
    struct Case {
        const char* what;
        SocialNetworkType platform;
        bool signedIn;
        bool facebookSignedIn;
        DataModel::SocialAccountsData accounts;
        SocialNetworkType expected;
    };
    auto ids = [](std::optional<std::string> platformId, std::optional<std::string> facebookId, bool store = false) {
        DataModel::SocialAccountsData accounts;
        (store ? accounts.AppleStoreId : accounts.GPGsId) = std::move(platformId);
        accounts.FacebookId = std::move(facebookId);
        return accounts;
    };
    const auto google = ids("g1", "f1");
    const auto apple = ids("a1", "f1", true);
    const auto googleOnly = ids("g1", std::nullopt);
    const auto facebookOnly = ids(std::nullopt, "f1");
    const auto emptyIds = ids("", "");
    for (const auto& c : {
             Case{"not signed in", SocialNetworkType::GOOGLE_PLAY, false, true, google, SocialNetworkType::NONE},
             Case{"both ids and Facebook", SocialNetworkType::GOOGLE_PLAY, true, true, google, SocialNetworkType::FACEBOOK},
             Case{"both ids, not on Facebook", SocialNetworkType::GOOGLE_PLAY, true, false, google, SocialNetworkType::GOOGLE_PLAY},
             Case{"no Facebook id", SocialNetworkType::GOOGLE_PLAY, true, true, googleOnly, SocialNetworkType::GOOGLE_PLAY},
             Case{"no platform id", SocialNetworkType::GOOGLE_PLAY, true, true, facebookOnly, SocialNetworkType::GOOGLE_PLAY},
             Case{"empty ids", SocialNetworkType::GOOGLE_PLAY, true, true, emptyIds, SocialNetworkType::GOOGLE_PLAY},
             Case{"store id and Facebook", SocialNetworkType::APPLE, true, true, apple, SocialNetworkType::FACEBOOK},
             Case{"store id, not on Facebook", SocialNetworkType::APPLE, true, false, apple, SocialNetworkType::APPLE},
             Case{"a Google id on the store", SocialNetworkType::APPLE, true, true, google, SocialNetworkType::APPLE},
             Case{"no service", SocialNetworkType::NONE, true, true, google, SocialNetworkType::NONE},
         }) {
        SCOPED_TRACE(c.what);
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        GameSocialAccountUtils::SetSocialPlatform(c.platform);
        if (c.signedIn) SignInToPlatform();
        if (c.facebookSignedIn) SignInToFacebook();
        EXPECT_EQ(GameSocialAccountUtils::GetSecondarySocialType(c.accounts), c.expected);
    }
    Frames(1);  // the sign-ins' answers
}

TEST_F(SocialAccountsTest, ASignInOnAnotherServiceEndsInTheSettingsAndIsAnnounced) {
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    int announced = 0;
    EventManager::AddEventListener("SOCIAL_ACCOUNT_AUTHENTICATED",
                                   Events::EventHandler::Keyed(this, 0, [&](Events::Event&) { ++announced; }));

    GameSocialAccountUtils::Authenticate(SocialNetworkType::FACEBOOK);
    EXPECT_EQ(announced, 0) << "the service answers later";
    Frames(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(GlobalData::GameSettings->LastMobileAuthState, std::optional<bool>(false)) << "no Facebook on this machine";

    platform::SocialSignIn::Instance().SetAvailableAccount(SocialNetworkType::SIGN_IN_WITH_APPLE, "apple-user");
    GameSocialAccountUtils::Authenticate(SocialNetworkType::SIGN_IN_WITH_APPLE);
    Frames(1);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(GlobalData::GameSettings->LastMobileAuthState, std::optional<bool>(true));
    EXPECT_TRUE(platform::SocialSignIn::Instance().IsSignedInTo(SocialNetworkType::SIGN_IN_WITH_APPLE));

    // While a sign-in that the player started on the platform's service runs, the restore waits.
    GameSocialAccountUtils::Authenticate(SocialNetworkType::GOOGLE_PLAY);
    EXPECT_FALSE(GameSocialAccountUtils::IsReady());
    Frames(1);
    EXPECT_TRUE(GameSocialAccountUtils::IsReady());
    EventManager::RemoveEventListener("SOCIAL_ACCOUNT_AUTHENTICATED", Events::EventHandler::Keyed(this, 0, {}));
}

}  // namespace
