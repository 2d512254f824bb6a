/** @file style_screens_test.cpp The style screen's commit and car stepping, and the body-paint, parts and wheel screens on the car record. */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "car/look/places/car_place_controller.h"
#include "car/look/places/menu_scene.h"
#include "car/look/places/prerender_car_place_controller.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/cache_manager.h"
#include "core/event_manager.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions_look.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "styling/hsv_color_panel.h"
#include "styling/presets_color_panel.h"
#include "styling/style_body_paint_controller.h"
#include "styling/style_color_utils.h"
#include "styling/style_glass_controller.h"
#include "styling/style_material_utils.h"
#include "styling/style_parts_controller.h"
#include "styling/style_screen_controller.h"
#include "styling/style_wheels_color_controller.h"
#include "styling/style_wheels_editor_controller.h"
#include "styling/styling_templates.h"
#include "tutorial/color_item.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/tutorial_stage.h"
#include "ui/terminal/ui_tree_view.h"
#include "ui/ui_controller.h"
#include "ui/widgets/multi_state_object.h"

namespace {

using DataModel::MaterialType;
using DataModel::PaintType;

// Brings up the configuration, an empty profile, the menu scene and the screen templates, then
// opens real screens on a car the player owns. It records the events of kEvents as they arrive, so
// tests can check their order as well as their number.
class StyleTest : public testing_support::GlobalsTest {
protected:
    StyleTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        ColorItem::RegisterTemplate();
        StylingTemplates::Register();
        MenuScene::Register(engine());
        engine().LoadScene(MenuScene::kName, engine::LoadSceneMode::Additive);
        PrerenderCarPlaceController::Create(engine());
        engine().CreateObject("Cars").AddComponent<CarContextManager>();
        // Leaving the style screen leads to the map or the garage. Bare screens under those two
        // paths give it somewhere to land without building the real ones.
        for (const char* path : {"Ui/Screens/Map", "Ui/Screens/Garage"})
            engine::ui::RegisterTemplate(path, [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ScreenController>();
            });
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // Subscribed last, once the screens' surroundings exist.
        for (const char* name : kEvents) EventManager::AddEventListener(name, Handler());
        Frames(1);
    }
    ~StyleTest() override {
        // The handlers are bound to this object, so they have to go before it is destroyed, or a
        // later event would call into a dead fixture.
        for (const char* name : kEvents) EventManager::RemoveEventListener(name, Handler());
        // The profile is global, and dropping it keeps one test's cars from reaching the next.
        GlobalData::UserProfile.reset();
    }
    static constexpr const char* kEvents[] = {"SAVE_GAME", "ACTIVE_CAR_MODEL_CHANGED", "CarChangedEvent"};

    // Adds a car of the given model to the profile. The model must be an id in the configuration,
    // because the row found is dereferenced. The profile and the caller share the record, so a
    // test's edits to it are edits to the owned car.
    std::shared_ptr<DataModel::CarData> Own(const std::string& model) {
        const CarConfig* config = nullptr;
        for (const auto& c : GlobalData::Configurations->Cars)
            if (c.id == model) config = &c;
        auto car = ConfigurationsExtensions::ToCarData(*config);
        car->Id = "car-" + model;
        GlobalData::UserProfile->Cars.push_back(car);
        return car;
    }
    // Opens the style screen on a car that is already displayed. Call it after Own: the list of
    // cars is rebuilt from here, so a car added later is not stepped to until the screen is opened
    // again.
    StyleScreenController* OpenStyle(const std::shared_ptr<DataModel::CarData>& car) {
        CarContextManager::Instance()->CreateListCars();
        // The car is placed before the screen is shown, so the screen finds it on display when it
        // opens.
        CarPlaceController::Instance()->CreateCarSynchronously(car);
        auto* screen = ui->ShowScreen<StyleScreenController>(ScreenType::Style, std::any(car), true);
        Frames(2);
        return screen;
    }
    template <typename T>
    T* Open(ScreenType type, const std::any& data) {
        auto* screen = ui->ShowScreen<T>(type, data, true);
        Frames(1);
        return screen;
    }
    // The path is worked out from the car on every call, so the answer is for the record as it
    // stands at that moment.
    static bool PictureFileExists(const DataModel::CarData& car) {
        return std::filesystem::exists(std::filesystem::path(GlobalSettings::PATH_CACHE_VISUAL) / CarUtils::GetCarRenderKey(car));
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    // Notes the state at the very moment of a save. Looking at the file and the cache after the
    // test's action could not tell whether they were handled before the save or after it.
    void OnEvent(Events::Event& e) {
        events.push_back(e.Type());
        if (e.Type() == "SAVE_GAME") {
            // Without a watched car both entries are false, so a test that reads them has to set
            // watched before the save.
            savedWithPicture.push_back(watched && PictureFileExists(*watched));
            savedWithEmptyCache.push_back(watched && !CacheManager::ContainsKey(CarUtils::GetCarRenderKey(*watched)));
        }
    }
    // Builds a new handler for the same object and method on each call. The constructor adds one
    // and the destructor passes another like it for removal.
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &StyleTest::OnEvent); }
    /// Leaving waits for the splash to cover the screen first.
    void FramesUntil(const std::function<bool()>& done) {
        // The limit of 600 frames ends the wait if the screen never changes, and the check on
        // Top() that follows then fails instead of the test hanging. The condition is tested
        // before each frame, so no extra frame runs once it holds.
        for (int frame = 0; frame < 600 && !done(); ++frame) Frames(1);
    }
    // With no screen open the answer is Benchmark, a type no test here expects, so a missing
    // screen cannot pass for a wanted one.
    ScreenType Top() const { return ui->GetCurrentScreen() ? ui->GetCurrentScreen()->Type : ScreenType::Benchmark; }

    UiController* ui = nullptr;
    std::vector<std::string> events;
    // The car whose picture and cache entry are looked at on each save.
    std::shared_ptr<DataModel::CarData> watched;
    // One entry per SAVE_GAME in order of arrival, so the length also tells how many saves there
    // were.
    std::vector<bool> savedWithPicture, savedWithEmptyCache;
};

TEST_F(StyleTest, LeavingCommitsOnlyAChangedLookAndThePlateIsCleanedAsTyped) {
    auto car = Own("hatch_gt");
    car->Nickname = "OLD";
    watched = car;
    // Starts without a picture, so finding none after the first visit shows that leaving unchanged
    // baked nothing.
    CarUtils::ClearCarRender(car.get());
    auto* style = OpenStyle(car);
    ASSERT_TRUE(style);
    ASSERT_TRUE(style->numberField);
    style->numberField->SetText("ab c12");
    EXPECT_EQ(style->numberField->text(), "ABC12") << "upper case at once, the pattern's matches gone while typing";
    // The name is changed and then put back. A flag set by the first edit would still call the
    // look changed, so the screen must compare the present look with the one it opened on.
    style->numberField->Submit("new");
    style->numberField->Submit("old");
    EXPECT_EQ(car->Nickname, "OLD");
    EXPECT_EQ(style->numberField->text(), "") << "the field is emptied when editing ends";
    EXPECT_FALSE(style->LookChanged()) << "set back counts as unchanged";
    style->OnHome();
    FramesUntil([&] { return Top() == ScreenType::Map; });
    EXPECT_EQ(Top(), ScreenType::Map);
    EXPECT_EQ(Count("SAVE_GAME"), 0);
    EXPECT_FALSE(PictureFileExists(*car));

    // A second visit, now with a lasting change. The screen is opened afresh, and its new pointer
    // replaces the one from the visit that has ended.
    style = OpenStyle(car);
    ASSERT_TRUE(style);
    style->numberField->Submit("ab c12");
    EXPECT_EQ(car->Nickname, "ABC12");
    style->OnClickReturnToGarage();
    FramesUntil([&] { return Top() == ScreenType::Garage; });
    EXPECT_EQ(Top(), ScreenType::Garage);
    EXPECT_EQ(Count("SAVE_GAME"), 1);
    // The single entry proves two things: there was exactly one save, and the file was already on
    // disk when it was raised.
    EXPECT_EQ(savedWithPicture, std::vector<bool>{true}) << "the picture is baked before the save";
    EXPECT_EQ(savedWithEmptyCache, std::vector<bool>{true}) << "the memory cache is emptied before the save";
}

TEST_F(StyleTest, PreviousAndNextStepThroughClaimedCarsCommittingAChangedLookFirst) {
    auto first = Own("hatch_gt");
    auto* style = OpenStyle(first);
    ASSERT_TRUE(style);
    // With one car, next and previous both lead back to it. Neither may commit, save or announce a
    // change.
    style->OnClickNextCar();
    style->OnClickPrevCar();
    EXPECT_TRUE(events.empty()) << "one car: nothing happens";
    EXPECT_EQ(style->carData, first);

    auto second = Own("compact_rs");
    // The open screen took its list while there was one car, so it is closed and opened again for
    // the second car to be counted.
    ui->CloseAllScreens();
    style = OpenStyle(first);
    ASSERT_TRUE(style);
    ASSERT_EQ(style->cars.size(), 2u);
    // Written straight to the record, past every control, and still counted as a changed look when
    // the car is left.
    first->StanceId = "changed";
    watched = first;
    // Cleared after the edit, so the picture seen at the first save can only have been baked by
    // the step to the next car.
    CarUtils::ClearCarRender(first.get());
    style->OnClickNextCar();
    EXPECT_EQ(style->carData, second);
    EXPECT_EQ(GlobalData::UserProfile->UserProfileData->ActiveCarModel, "compact_rs");
    EXPECT_EQ(events, (std::vector<std::string>{"SAVE_GAME", "ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"}))
        << "the changed look is committed, then the car changes and is saved";
    // Of the two saves the first belongs to the commit, so that is the one that must find the
    // picture.
    EXPECT_EQ(savedWithPicture.front(), true);
    EXPECT_EQ(CarPlaceController::Instance()->car->carData.get(), second.get()) << "the displayed car is replaced";
    events.clear();
    // The second car was not touched, so the commit and its save drop out and the change of car
    // with its own save remains. Stepping past the last car returns to the first.
    style->OnClickNextCar();
    EXPECT_EQ(style->carData, first) << "two cars alternate";
    EXPECT_EQ(events, (std::vector<std::string>{"ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"}));
}

TEST_F(StyleTest, BodyPaintTypesPresetsAndColourPanels) {
    auto car = Own("hatch_gt");
    OpenStyle(car);
    auto* paint = Open<StyleBodyPaintController>(ScreenType::StyleBodyPaint, std::any(car));
    ASSERT_TRUE(paint && paint->presetsColorPanel && paint->hsvColorPanel);
    // Starts at the first material so that the pointer is never null, then moves to the body. It
    // points into the car's list and is taken after the screen has opened, since adding a material
    // could move the list.
    auto* body = &car->Materials[0];
    for (auto& m : car->Materials)
        if (m.Type == MaterialType::body) body = &m;
    ASSERT_EQ(body->PaintColors.size(), 2u) << "the preset's two colours are given on opening";

    // Reads the strip anew at each call, because choosing a paint type replaces its presets.
    auto presetIds = [&] {
        std::vector<std::string> ids;
        for (const auto& p : paint->presetsColorPanel->previewItems) ids.push_back(p.id);
        return ids;
    };
    // A copy, so the later checks compare with the colours as they were on opening.
    const auto colours = body->PaintColors;
    paint->ChromeButtonHandler();
    EXPECT_EQ(presetIds(), (std::vector<std::string>{"Chrome", "GoldChrome"}));
    EXPECT_EQ(body->PaintType, PaintType::Chrome);
    EXPECT_EQ(body->PaintColors, colours) << "another paint type keeps the colours";
    paint->MetallicButtonHander();
    const auto metallic = presetIds();
    EXPECT_FALSE(metallic.empty());
    EXPECT_TRUE(std::find(metallic.begin(), metallic.end(), "Chrome") == metallic.end()) << "only the type's presets";

    // The chosen target decides which entry the sliders write: the main colour is entry 0 and the
    // second is entry 1. Under BOTH a single move writes the same colour to the two of them.
    paint->MainColorButtonHandler();
    paint->hsvColorPanel->hueSlider->SetValue(0.5f);
    EXPECT_NE(body->PaintColors[0], colours[0]);
    EXPECT_EQ(body->PaintColors[1], colours[1]) << "MAIN leaves the second colour";
    paint->BothColorButtonHandler();
    paint->hsvColorPanel->valueSlider->SetValue(0.2f);
    EXPECT_EQ(body->PaintColors[0], body->PaintColors[1]) << "BOTH makes them equal";

    // The record is set to a preset's colour behind the panel's back. Switching to the presets
    // then looks the main colour up, finds "Red", and gives the material both that id and the
    // preset's second colour.
    body->PaintColors[0] = {0xC6, 0x28, 0x28, 255};  // the main colour of "Red"
    paint->PresetColorButtonHandler();
    ASSERT_TRUE(paint->presetsColorPanel->GetCurrentPreset());
    EXPECT_EQ(paint->presetsColorPanel->GetCurrentPreset()->id, "Red");
    EXPECT_EQ(body->Paints[0], "Red");
    EXPECT_EQ(body->PaintColors[1], (engine::Color32{0x33, 0x33, 0x33, 255})) << "the preset's second colour";
    EXPECT_TRUE(paint->presetsColorPanel->gameObject().activeSelf());
    EXPECT_FALSE(paint->customColorPanel->activeSelf());

    DataModel::MaterialData* decor = nullptr;
    for (auto& m : car->Materials)
        if (m.Type == MaterialType::decor) decor = &m;
    ASSERT_TRUE(decor);
    // The argument is an index into the decor paint types: 1 gives Matted and 0 gives Chrome. The
    // two buttons exclude each other, so each choice must light one and put out the other.
    paint->DecorPaintButtonHandler(1);
    EXPECT_EQ(decor->PaintType, PaintType::Matted);
    EXPECT_FALSE(paint->DecorButtonField->ActiveField->activeSelf());
    EXPECT_TRUE(paint->Decor2ButtonField->ActiveField->activeSelf());
    paint->DecorPaintButtonHandler(0);
    EXPECT_EQ(decor->PaintType, PaintType::Chrome);
    EXPECT_TRUE(paint->DecorButtonField->ActiveField->activeSelf());
    EXPECT_FALSE(paint->Decor2ButtonField->ActiveField->activeSelf());
}

// Removes the decor and rim materials and the body's paint lists, then drives the screens that
// write to them. Each write must first create what it needs.
TEST_F(StyleTest, ARecordLackingWhatTheScreensWriteIsGrownFirst) {
    auto car = Own("hatch_gt");
    std::erase_if(car->Materials, [](const auto& m) { return m.Type == MaterialType::decor || m.Type == MaterialType::rim; });
    for (auto& m : car->Materials)
        if (m.Type == MaterialType::body) {
            m.Paints.clear();
            m.PaintColors.clear();
        }
    OpenStyle(car);
    auto* paint = Open<StyleBodyPaintController>(ScreenType::StyleBodyPaint, std::any(car));
    ASSERT_TRUE(paint);
    // The second colour is entry 1, so the emptied list needs two entries before the slider can
    // write it.
    paint->SecondColorButtonHandler();
    paint->hsvColorPanel->hueSlider->SetValue(0.3f);
    paint->DecorPaintButtonHandler(1);
    int decor = 0;
    // The list is walked again from the record, since adding a material may have moved its
    // elements.
    for (auto& m : car->Materials) {
        decor += m.Type == MaterialType::decor;
        if (m.Type == MaterialType::body) {
            EXPECT_EQ(m.PaintColors.size(), 2u);
        }
    }
    // Opening the screen and pressing the button may both call for a decor, yet there must be just
    // one.
    EXPECT_EQ(decor, 1) << "the model's default decor is added";
    paint->ReturnHandler();
    auto* wheels = Open<StyleWheelsColorController>(ScreenType::StyleWheelsPaints, std::any(car));
    ASSERT_TRUE(wheels);
    // The rim was removed above and nothing checked before here needed it. It has to exist once a
    // wheel colour has been written.
    wheels->hsvColorPanel->hueSlider->SetValue(0.6f);
    EXPECT_TRUE(std::any_of(car->Materials.begin(), car->Materials.end(), [](const auto& m) { return m.Type == MaterialType::rim; }));
}

// With no materials at all, both the body and the decor have to be added while the screen opens. A
// reference to the body taken before the decor is added would be left dangling when the list
// grows, so the screen must look materials up after the adding is done.
TEST_F(StyleTest, ARecordWithoutMaterialsOpensBodyPaintWithTheModelsPreset) {
    auto car = Own("hatch_gt");
    // The stock body is read before the list is emptied, because the expected colour comes from
    // its paint id.
    const auto stockBody = std::find_if(car->Materials.begin(), car->Materials.end(), [](const auto& m) { return m.Type == MaterialType::body; });
    ASSERT_NE(stockBody, car->Materials.end());
    ASSERT_FALSE(stockBody->Paints.empty());
    const PaintConfig* preset = StyleMaterialUtils::FindPaint(stockBody->Paints[0]);
    ASSERT_TRUE(preset);
    const engine::Color32 expected = StyleMaterialUtils::PresetColor(preset->color);
    OpenStyle(car);
    // An empty list without spare room, so each default added moves it.
    car->Materials = {};
    auto* paint = Open<StyleBodyPaintController>(ScreenType::StyleBodyPaint, std::any(car));
    ASSERT_TRUE(paint);
    const auto* body = StyleMaterialUtils::Find(*car, MaterialType::body);
    ASSERT_TRUE(body);
    ASSERT_TRUE(StyleMaterialUtils::Find(*car, MaterialType::decor));
    ASSERT_EQ(body->PaintColors.size(), 2u);
    EXPECT_EQ(body->PaintColors[0], expected) << "the model's preset colour is given to the added body";
    // The slider and the decor button both write after the list has grown, which exercises the
    // screen's own hold on the added materials.
    paint->hsvColorPanel->hueSlider->SetValue(0.3f);
    paint->DecorPaintButtonHandler(1);
    // The decor is looked up again rather than kept from before, and compared with the screen's
    // own table of types.
    EXPECT_EQ(StyleMaterialUtils::Find(*car, MaterialType::decor)->PaintType, paint->decorPaintTypes[1]);
}

TEST_F(StyleTest, BodyPartsStepThroughBumpersAndAnnounceEachInstall) {
    auto car = Own("hatch_gt");
    OpenStyle(car);
    auto* parts = Open<StylePartsController>(ScreenType::StyleParts, std::any(car));
    ASSERT_TRUE(parts && parts->context);
    std::vector<std::string> names;
    for (const auto& item : parts->context->PanelItems) names.push_back(item->Text.Get());
    EXPECT_EQ(names, (std::vector<std::string>{"bumperF", "bumperR", "exhaust"}));
    EXPECT_FALSE(parts->context->PanelItems[2]->IsEnabled.Get());
    // A click on a disabled item must leave the active index where it was.
    parts->context->PanelItems[2]->OnClick();
    EXPECT_EQ(parts->context->ActiveItemIndex.Get(), 0) << "the exhaust cannot be chosen";
    // No category has been opened yet, so there are no parts to step through and nothing may be
    // installed or announced.
    parts->NextButtonHandler();
    EXPECT_EQ(Count("CarChangedEvent"), 0) << "no category: next does nothing";

    DataModel::ExternalPartData* front = nullptr;
    for (auto& p : car->ExternalParts)
        if (p.PartType == DataModel::ExternalPartType::bumperF) front = &p;
    ASSERT_TRUE(front);
    // An id that the configuration lacks gives no match among the two bumpers, so the category
    // opens with index -1.
    front->PartId = "not_configured";
    // Opening a category only lists its parts. The three events counted at the end are the one
    // step forward and the two back, so this click adds none.
    parts->context->PanelItems[0]->OnClick();
    EXPECT_EQ(parts->previewItemIndex, -1);
    EXPECT_EQ(parts->previewItems.size(), 2u);
    parts->NextButtonHandler();
    EXPECT_EQ(front->PartId, "bumperF_000") << "next from an unknown part installs the first";
    // With two bumpers the first step back goes from 0 to 1 and the second from 1 to 0. Both
    // install a part, although the car ends with the one it had.
    parts->PrevButtonHandler();
    parts->PrevButtonHandler();
    EXPECT_EQ(front->PartId, "bumperF_000") << "previous wraps to the last and back";
    EXPECT_EQ(Count("CarChangedEvent"), 3);
}

TEST_F(StyleTest, WheelColoursOpenOnTheirCategoryAndTheEditorInstallsChoices) {
    auto car = Own("hatch_gt");
    DataModel::MaterialData* rim = nullptr;
    for (auto& m : car->Materials)
        if (m.Type == MaterialType::rim) rim = &m;
    ASSERT_TRUE(rim);
    OpenStyle(car);
    // Two equal colours make the screen open on the category for the whole disk. Once they differ,
    // it opens on the outer colour.
    rim->PaintColors = {{10, 10, 10, 255}, {10, 10, 10, 255}};
    auto* colours = Open<StyleWheelsColorController>(ScreenType::StyleWheelsPaints, std::any(car));
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->currentColorCategory, StyleWheelsColorController::ColorCategoryType::disk_color);
    // A grey has saturation 0, where turning the hue changes nothing. Raising the saturation first
    // makes the hue moves that follow visible in the stored colours.
    colours->hsvColorPanel->saturationSlider->SetValue(1);
    colours->hsvColorPanel->hueSlider->SetValue(0.4f);
    EXPECT_EQ(rim->PaintColors[0], rim->PaintColors[1]);
    colours->PaintInnerHandler();
    const engine::Color32 outer = rim->PaintColors[1];
    // With saturation 1 and value 10/255, hue 0.4 is about (0, 10, 4) and hue 0.9 about (10, 0,
    // 6). The inner colour therefore really parts from the outer one, which the next opening
    // depends on.
    colours->hsvColorPanel->hueSlider->SetValue(0.9f);
    EXPECT_EQ(rim->PaintColors[1], outer) << "the inner colour alone";
    colours->ReturnHandler();
    // Opened again on the same record, so the category is chosen from the colours just stored and
    // not remembered from the last visit.
    colours = Open<StyleWheelsColorController>(ScreenType::StyleWheelsPaints, std::any(car));
    EXPECT_EQ(colours->currentColorCategory, StyleWheelsColorController::ColorCategoryType::outer_color);
    colours->ReturnHandler();

    auto* radius = Open<StyleWheelsEditorController>(ScreenType::StyleWheelsEditor,
                                                     std::any(WheelsEditorData{WheelsEditorType::RADIUS, car}));
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->previewItems, (std::vector<std::string>{"17", "18", "19", "20", "21"}));
    const int current = radius->previewItemIndex;
    // Choosing the diameter already fitted must not reinstall it, or the event count below would
    // be off by one.
    radius->ApplyPreviewIndexChanges(current);
    EXPECT_EQ(Count("CarChangedEvent"), 0) << "the current swatch again does nothing";
    // Index 2 of the list is "19", and that text is stored as the disk's rimSize parameter.
    radius->ApplyPreviewIndexChanges(2);
    DataModel::ExternalPartData* disk = nullptr;
    DataModel::ExternalPartData* tyre = nullptr;
    for (auto& p : car->ExternalParts) {
        if (p.PartType == DataModel::ExternalPartType::disk) disk = &p;
        if (p.PartType == DataModel::ExternalPartType::tyre) tyre = &p;
    }
    ASSERT_TRUE(disk && tyre);
    EXPECT_EQ(disk->AdditionalParams.at("rimSize"), "19");
    EXPECT_EQ(Count("CarChangedEvent"), 1);
    radius->ReturnHandler();

    auto* stance = Open<StyleWheelsEditorController>(ScreenType::StyleWheelsEditor,
                                                     std::any(WheelsEditorData{WheelsEditorType::STANCE, car}));
    ASSERT_TRUE(stance);
    ASSERT_EQ(stance->previewItems.size(), 2u) << "two stances of the model";
    // Picks whichever of the two stances is not fitted, because choosing the current one would
    // change nothing.
    const int other = stance->previewItemIndex == 0 ? 1 : 0;
    stance->ApplyPreviewIndexChanges(other);
    EXPECT_EQ(car->StanceId, stance->previewItems[static_cast<std::size_t>(other)]);
    // A stance row names its tyre as well, so the choice must also reach the tyre part. The row is
    // found by model and id together. The tyre pointer is from before the change, so the part has
    // to be edited in place.
    for (const auto& row : GlobalData::Configurations->Stance)
        if (row.modelId == "hatch_gt" && row.id == car->StanceId) {
            EXPECT_EQ(tyre->PartId, row.tyre) << "stance and tyre together";
        }
}

// Opens the style screen at two stages of the tutorial and searches the text of the interface tree
// for the dialog. The stage is set before opening, because it is read while the screen starts up.
TEST_F(StyleTest, TheStyleEditorTutorialOpensOnTheFirstFrameOnlyAtItsStage) {
    auto car = Own("hatch_gt");
    GlobalData::UserProfile->UserProfileData->TutorialProgress = TutorialStage::FOURTH_RACE;
    OpenStyle(car);
    EXPECT_FALSE(UiTreeView::Capture().text.find("[dialog] TutorialStyleEditor") != std::string::npos);
    // Closed first, so that the second opening is a fresh start at the new stage.
    ui->CloseAllScreens();
    GlobalData::UserProfile->UserProfileData->TutorialProgress = TutorialStage::OPEN_STYLE_EDITOR;
    OpenStyle(car);
    EXPECT_TRUE(UiTreeView::Capture().text.find("[dialog] TutorialStyleEditor") != std::string::npos)
        << UiTreeView::Capture().text;
}

TEST_F(StyleTest, ASubScreensReturnDeletesThePictureAndItsHomeSavesEvenWithoutAChange) {
    auto car = Own("hatch_gt");
    watched = car;
    OpenStyle(car);
    // The picture is baked by hand so that there is a file to delete; without it the check after
    // the return would prove nothing.
    CarUtils::BakeCarRender(car.get(), 256);
    ASSERT_TRUE(PictureFileExists(*car));
    auto* glass = Open<StyleGlassController>(ScreenType::StyleGlassPaint, std::any(car));
    ASSERT_TRUE(glass);
    glass->ReturnHandler();
    Frames(1);
    // Going back to the style screen drops the picture but does not save. Baking and saving are
    // left to the moment the player leaves the style screens.
    EXPECT_FALSE(PictureFileExists(*car));
    EXPECT_EQ(Top(), ScreenType::Style);
    EXPECT_EQ(Count("SAVE_GAME"), 0) << "nothing is saved on return";

    auto* paint = Open<StyleBodyPaintController>(ScreenType::StyleBodyPaint, std::any(car));
    ASSERT_TRUE(paint);
    // No control was touched on this screen, so the save does not depend on a changed look. The
    // picture was deleted above, so finding one at the save shows that it was baked on the way
    // out.
    paint->OnHome();
    FramesUntil([&] { return Top() == ScreenType::Map; });
    EXPECT_EQ(Top(), ScreenType::Map);
    EXPECT_EQ(savedWithPicture, std::vector<bool>{true}) << "baked and saved though nothing changed";
    EXPECT_FALSE(CarPlaceController::Instance()->car) << "the displayed car is cleared";
}

}  // namespace
