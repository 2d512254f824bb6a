/** @file raw_image_awaitable_test.cpp A view shows a picture that arrives after it was built, and only from its current holder. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "core/raw_image_awaitable.h"

namespace {

using testing_support::EngineTest;

// Builds an object with an image view and the component that fills it, then lets a picture arrive
// through a holder. A test gives the holder to Initialize, loads a picture into it and runs a
// frame, since a picture that arrives later is shown only in the next frame. Only the latest
// holder may change the view, and the component must leave the holder's listener list when it is
// replaced or destroyed.
class RawImageAwaitableTest : public EngineTest {
protected:
    RawImageAwaitableTest() {
        auto& object = engine().CreateObject("Avatar");
        view = &object.AddComponent<engine::ui::RawImage>();
        awaitable = &object.AddComponent<RawImageAwaitable>();
        // The target has to be set before Initialize, which writes to the view at once if the
        // holder already has a picture.
        awaitable->target = view->GetHandle<engine::ui::RawImage>();
    }

    // The picture is stored before the signal is raised, so a listener that reads the holder finds
    // the new one.
    static void Load(Texture2DSourceAwaitable& holder, std::shared_ptr<engine::Texture2D> picture) {
        holder.Source = std::move(picture);
        holder.RaiseSourceLoaded();
    }

    engine::ui::RawImage* view = nullptr;
    RawImageAwaitable* awaitable = nullptr;
    std::shared_ptr<engine::Texture2D> picture = engine::Texture2D::Create(2, 2);
};

TEST_F(RawImageAwaitableTest, APictureNotYetLoadedIsShownInTheFrameAfterItArrives) {
    auto holder = std::make_shared<Texture2DSourceAwaitable>();
    awaitable->Initialize(holder);
    Frames(1);
    EXPECT_EQ(view->texture, nullptr);

    Load(*holder, picture);
    EXPECT_EQ(view->texture, nullptr) << "the view takes the picture in its next frame only";
    Frames(1);
    EXPECT_EQ(view->texture, picture);
}

TEST_F(RawImageAwaitableTest, AnAlreadyLoadedPictureIsShownAtOnce) {
    auto holder = std::make_shared<Texture2DSourceAwaitable>();
    // No signal is raised here, so Initialize has to look at the holder itself.
    holder->Source = picture;
    awaitable->Initialize(holder);
    EXPECT_EQ(view->texture, picture);
}

TEST_F(RawImageAwaitableTest, ReinitialisingStopsUpdatesFromTheFirstHolder) {
    auto first = std::make_shared<Texture2DSourceAwaitable>();
    auto second = std::make_shared<Texture2DSourceAwaitable>();
    awaitable->Initialize(first);
    awaitable->Initialize(second);
    // A subscription left on the first holder would let its late picture replace that of the
    // second.
    EXPECT_EQ(first->SourceLoaded.size(), 0u);

    Load(*first, picture);
    Frames(1);
    EXPECT_EQ(view->texture, nullptr);

    // A second texture is used so that the last check cannot pass with the picture from the first
    // holder.
    auto other = engine::Texture2D::Create(1, 1);
    Load(*second, other);
    Frames(1);
    EXPECT_EQ(view->texture, other);
}

TEST_F(RawImageAwaitableTest, AHolderThatLosesItsPictureClearsTheView) {
    auto holder = std::make_shared<Texture2DSourceAwaitable>();
    holder->Source = picture;
    awaitable->Initialize(holder);
    // A load that brings no picture counts as a change too, and the view must not keep the old
    // one.
    Load(*holder, nullptr);
    Frames(1);
    EXPECT_EQ(view->texture, nullptr);
}

TEST_F(RawImageAwaitableTest, ADestroyedViewLeavesTheHolderAndALaterLoadIsHarmless) {
    auto holder = std::make_shared<Texture2DSourceAwaitable>();
    awaitable->Initialize(holder);
    engine().Destroy(awaitable->gameObject());
    Frames(1);
    // The test still owns the holder, so it outlives the view. A listener left in it would be
    // called on a destroyed component by the load below.
    EXPECT_EQ(holder->SourceLoaded.size(), 0u);
    Load(*holder, picture);
    Frames(1);
}

}  // namespace
