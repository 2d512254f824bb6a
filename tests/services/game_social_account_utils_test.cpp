/** @file game_social_account_utils_test.cpp Which account the player is known by, and sign-ins on the other services. */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "platform/social_sign_in.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/analytics/facebook_manager.h"
#include "services/game_social_account_utils.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

using testing_support::GlobalsTest;

// The state under test is spread over three places: the sign-in singleton, the chosen social
// platform and the account ids in a profile record. Tests set each one and ask
// GameSocialAccountUtils for the outcome. The first two outlive a test, so the destructor restores
// them.
class SocialAccountsTest : public GlobalsTest {
protected:
    ~SocialAccountsTest() override {
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        // Tests switch to APPLE, NONE or STEAM, and this static choice would otherwise carry over
        // to the next test.
        GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
    }
    // Creates the component that FacebookManager::Instance() hands out in the last test.
    SocialAccountsTest() { engine().CreateObject("Facebook").AddComponent<FacebookManager>(); }
    // Runs frames until the condition holds or the limit is reached, and no frame if it holds
    // already. The condition is asked once more at the end, so success on the very last frame
    // still counts; it must therefore be harmless to call repeatedly.
    bool Pump(const std::function<bool()>& done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    // The account has to be made available before the sign-in is asked for. The callback is empty
    // because the tests read the resulting state and not the answer.
    static void SignInToPlatform() {
        platform::SocialSignIn::Instance().SetAvailableAccount("platform-account");
        platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    }
    // Signs in to Facebook alone. It does not touch the platform account, so the tables can
    // combine the two freely.
    static void SignInToFacebook() {
        platform::SocialSignIn::Instance().SetAvailableAccount(SocialNetworkType::FACEBOOK, "fb-account");
        platform::SocialSignIn::Instance().SignInTo(SocialNetworkType::FACEBOOK, [](bool) {});
    }
};

// FACEBOOK needs three things at once: an id for the chosen platform, a Facebook id and a live
// Facebook sign-in. If one is missing the answer is the platform itself, and without a platform
// sign-in it is NONE.
TEST_F(SocialAccountsTest, TheSecondaryTypeIsFacebookOnlyWithBothIdsAndAFacebookSignIn) {
    struct Case {
        const char* what;
        SocialNetworkType platform;
        bool signedIn;
        bool facebookSignedIn;
        DataModel::SocialAccountsData accounts;
        SocialNetworkType expected;
    };
    // The store flag decides which field receives the platform id: AppleStoreId when true, GPGsId
    // otherwise. The other one stays unset.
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
    // The platform id must be the one of the chosen service: the record with "g1" gives FACEBOOK
    // under GOOGLE_PLAY, but only APPLE under APPLE, because its AppleStoreId is unset.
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
        // Every case starts signed out. The third row expects no Facebook sign-in right after a
        // row that made one, so old state would turn its answer into FACEBOOK.
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        GameSocialAccountUtils::SetSocialPlatform(c.platform);
        if (c.signedIn) SignInToPlatform();
        if (c.facebookSignedIn) SignInToFacebook();
        // Read without running a frame: the signed-in state counts at once, although the callbacks
        // come later.
        EXPECT_EQ(GameSocialAccountUtils::GetSecondarySocialType(c.accounts), c.expected);
    }
    Frames(1);  // the sign-ins' answers
}

// The id follows the same choice as the type. With both ids it is "f1" on Facebook and "g1" off
// it. A record with only a Facebook id gives nothing, since the type falls back to the platform
// and that id is missing.
TEST_F(SocialAccountsTest, TheSecondaryIdNeedsTheLocalSignInAndTheRecordsPrimaryId) {
    struct Case {
        const char* what;
        bool signedIn;
        bool facebookSignedIn;
        DataModel::SocialAccountsData accounts;
        std::optional<std::string> expected;
    };
    DataModel::SocialAccountsData both, facebookOnly, googleOnly;
    both.GPGsId = "g1";
    both.FacebookId = "f1";
    facebookOnly.FacebookId = "f1";
    googleOnly.GPGsId = "g1";
    // In the row "signed out" Facebook is still signed in and both ids exist, yet the answer is
    // empty: the platform sign-in comes first.
    for (const auto& c : {Case{"both, on Facebook", true, true, both, "f1"},
                          Case{"both, not on Facebook", true, false, both, "g1"},
                          Case{"only a Facebook id", true, true, facebookOnly, std::nullopt},
                          Case{"only a Google id", true, true, googleOnly, "g1"},
                          Case{"signed out", false, true, both, std::nullopt},
                          Case{"signed out, Google id", false, false, googleOnly, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        if (c.signedIn) SignInToPlatform();
        if (c.facebookSignedIn) SignInToFacebook();
        EXPECT_EQ(GameSocialAccountUtils::GetSecondarySocialId(c.accounts), c.expected);
    }
    // Lets the pending answers arrive before the teardown replaces the sign-in object.
    Frames(1);
}

// LastMobileAuthState has three states: unset means no attempt is stored, true a successful one,
// and false a failed or ended one. Only false is shown here to skip the sign-in.
TEST_F(SocialAccountsTest, TheSignInAtStartIsSkippedAfterAFailedOrEndedOne) {
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    // An account is available from the beginning, so the first call fails because of the stored
    // state and not for lack of an account.
    platform::SocialSignIn::Instance().SetAvailableAccount("p1");
    std::vector<bool> results;
    GlobalData::GameSettings->LastMobileAuthState = false;
    GameSocialAccountUtils::AuthenticateOnLoad([&](bool ok) { results.push_back(ok); }, SignInInteractivity::NoPrompt);
    EXPECT_EQ(results, (std::vector<bool>{false})) << "at once";
    // Gives a sign-in started by mistake the time to finish, so that it would be noticed on the
    // next line.
    Frames(1);
    EXPECT_FALSE(GameSocialAccountUtils::IsAuthenticated()) << "no sign-in was asked";

    GlobalData::GameSettings->LastMobileAuthState.reset();
    GameSocialAccountUtils::AuthenticateOnLoad([&](bool ok) { results.push_back(ok); }, SignInInteractivity::NoPrompt);
    // This answer does not have to come at once, unlike the skipped one. The ASSERT also guards
    // results[1] below.
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_TRUE(results[1]) << "a fresh install signs in";
    EXPECT_EQ(GlobalData::GameSettings->LastMobileAuthState, std::optional<bool>(true));
}

// Follows one profile through a refused Facebook login, a platform sign-in, a Facebook sign-in and
// a sign-out. Each step builds on the state the one before left behind, so their order matters.
TEST_F(SocialAccountsTest, AccountsAndTheNicknameFollowSignInAndSignOut) {
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    auto& facebook = *FacebookManager::Instance();
    DataModel::ProfileData profile;
    profile.Nickname = "Typed";
    int renamed = 0;
    EventManager::AddEventListener("NICKNAME_CHANGED", Events::EventHandler::Keyed(this, 0, [&](Events::Event&) { ++renamed; }));

    GameSocialAccountUtils::Authenticate(SocialNetworkType::FACEBOOK);
    Frames(1);
    EXPECT_EQ(platform::SocialSignIn::Instance().SignInCount(SocialNetworkType::FACEBOOK), 0)
        << "no Facebook login without the primary account";

    // The hex escape ends at the O, which is not a hex digit. A name starting with A to F would be
    // swallowed into the escape and change the character.
    platform::SocialSignIn::Instance().SetAvailableAccount("Racer\x07One");
    platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    // The id is stored exactly as the service gives it, control character included; only the
    // nickname is cleaned, to "RacerOne".
    GameSocialAccountUtils::UpdateSocialAccounts(profile);
    EXPECT_EQ(profile.SocialAccounts.GPGsId, std::optional<std::string>("Racer\x07One"));
    EXPECT_EQ(profile.Nickname, "RacerOne") << "a linked name replaces a typed one, without control characters";
    EXPECT_EQ(renamed, 1);
    GameSocialAccountUtils::UpdateSocialAccounts(profile);
    EXPECT_EQ(renamed, 1) << "the same name raises nothing";

    platform::SocialSignIn::Instance().SetAvailableAccount(SocialNetworkType::FACEBOOK, "fb-1");
    GameSocialAccountUtils::Authenticate(SocialNetworkType::FACEBOOK);
    // Waits for the name as well as the login, because the nickname checked below is taken from
    // it.
    ASSERT_TRUE(Pump([&] { return facebook.IsUserLoggedIn() && facebook.LocalUserName; }));
    GameSocialAccountUtils::UpdateSocialAccounts(profile);
    EXPECT_EQ(profile.SocialAccounts.FacebookId, std::optional<std::string>("fb-1"));
    // The Facebook name now takes the place of the platform's "RacerOne".
    EXPECT_EQ(profile.Nickname, "fb-1");

    GlobalData::UserProfile = std::make_shared<UserData>();
    // LogOut works on the global profile, not on a record passed in, so the local one is copied
    // there. The checks from here on read the copy.
    GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>(profile);
    GameSocialAccountUtils::LogOut();
    // The ids are cleared over the following frames, so the remaining checks wait for the first of
    // them to go.
    ASSERT_TRUE(Pump([&] { return !GlobalData::Profile()->SocialAccounts.GPGsId; }));
    const auto& after = *GlobalData::Profile();
    EXPECT_FALSE(after.SocialAccounts.GPGsNickname);
    EXPECT_FALSE(after.SocialAccounts.FacebookId);
    EXPECT_FALSE(facebook.IsUserLoggedIn()) << "a primary sign-out logs Facebook out";
    EXPECT_EQ(after.Nickname, "fb-1") << "the nickname stays";
    // The stored false is what makes AuthenticateOnLoad skip the sign-in at the next start.
    EXPECT_EQ(GlobalData::GameSettings->LastMobileAuthState, std::optional<bool>(false));

    DataModel::ProfileData untouched;
    untouched.Nickname = "Kept";
    // With this platform chosen, an update must not overwrite a typed nickname.
    GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::STEAM);
    GameSocialAccountUtils::UpdateSocialAccounts(untouched);
    EXPECT_EQ(untouched.Nickname, "Kept");
    // The handler holds a reference to the local counter, so it has to go before the test returns.
    EventManager::RemoveEventListener("NICKNAME_CHANGED", Events::EventHandler::Keyed(this, 0, {}));
    GlobalData::UserProfile.reset();
}

}  // namespace
