/** @file ui_binding_test.cpp View models, bound texts, setters and commands. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"

namespace {

using namespace engine::ui;
using testing_support::EngineTest;

enum class Mode { Idle, Racing };
// Bindings take the shown text of a Mode from here. It is declared after the binding headers, so
// their templates can find it only because it shares a namespace with the enumeration. A further
// mode would read "Racing" until it gets its own case.
const char* ToString(Mode m) {
    return m == Mode::Idle ? "Idle" : "Racing";
}

// The quoted names are the paths that bindings look up at run time. Renaming one breaks its
// bindings without a compile error, so both have to change together.
class PlayerContext : public ViewModel {
public:
    ObservableProperty<std::string> Name{this, "Name"};
    ObservableProperty<int> Level{this, "Level", 1};
    ObservableProperty<bool> IsVip{this, "IsVip"};
    ObservableProperty<Mode> State{this, "State"};
    Command Upgrade{this, "Upgrade"};
};

// Records what it is told, with the target it acts on.
class ActiveSetter : public SingleTargetSetter<engine::GameObject, bool> {
public:
    int calls = 0;

protected:
    void OnValueChanged(engine::GameObject& target, const bool& value) override {
        ++calls;
        target.SetActive(value);
    }
};

class NameLog : public MultiTargetSetter<std::string> {
public:
    std::vector<std::string> seen;

protected:
    void OnValueChanged(const std::string& value) override { seen.push_back(value); }
};

// Offers the same value boxed for typed listeners and as text for labels. The field is a plain
// string, so changing it tells nobody until Publish is called.
class Greeting : public DataProvider {
public:
    std::string value = "hello";
    std::any Boxed() const override { return value; }
    std::string ToText() const override { return value; }
};

class BindingTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so root already exists here. The context sits
    // on the root, and bindings on objects below it find it without being given a source.
    BindingTest() {
        root.AddComponent<Canvas>();
        context = std::make_shared<PlayerContext>();
        holder = &root.AddComponent<DataContext>(context);
    }
    engine::GameObject& root = engine().CreateObject("Root");
    std::shared_ptr<PlayerContext> context;
    // The component belongs to root, so this pointer is valid only as long as root lives.
    DataContext* holder;
};

TEST_F(BindingTest, BoundTextFollowsItsPropertyInItsFormat) {
    Text& level = AddLabel(root, "Level");
    auto& binding = level.gameObject().AddComponent<TextBinding>();
    binding.path = "Level";
    binding.format = "Level {0}";
    // Bindings resolve when enabled: set the path first, then enable.
    level.gameObject().SetActive(false);
    // The binding was added while the object was active and its path still unset. Switching off
    // and on makes it look the path up again.
    level.gameObject().SetActive(true);
    EXPECT_EQ(level.text, "Level 1");

    context->Level = 7;
    // The change reaches the label within the assignment; no frame has to pass.
    EXPECT_EQ(level.text, "Level 7");

    Text& state = AddLabel(root, "State");
    state.gameObject().SetActive(false);
    state.gameObject().AddComponent<TextBinding>().path = "State";
    state.gameObject().SetActive(true);
    context->State = Mode::Racing;
    EXPECT_EQ(state.text, "Racing") << "enumerations show their name";
}

TEST_F(BindingTest, SettersHearOnlyRealChangesAndStopWhenDisabled) {
    auto& badge = AddPanel(root, "Badge");
    auto& setterObject = AddPanel(root, "Setter");
    setterObject.SetActive(false);
    auto& setter = setterObject.AddComponent<ActiveSetter>();
    setter.path = "IsVip";
    setter.target = badge.GetHandle();
    setterObject.SetActive(true);
    EXPECT_EQ(setter.calls, 1) << "the current value arrives when bound";
    // IsVip starts out false, so the first delivery already switches the badge off.
    EXPECT_FALSE(badge.activeSelf());

    context->IsVip = true;
    context->IsVip = true;
    // The second assignment of true changes nothing and is not passed on: one call on binding plus
    // one real change make 2.
    EXPECT_EQ(setter.calls, 2);
    EXPECT_TRUE(badge.activeSelf());

    setterObject.SetActive(false);
    // The disabled setter misses this change, so the badge keeps the state it was last given.
    context->IsVip = false;
    EXPECT_EQ(setter.calls, 2);
    EXPECT_TRUE(badge.activeSelf());
}

TEST_F(BindingTest, ReplacedViewModelRebindsAndProvidersPublish) {
    auto& object = AddPanel(root, "Names");
    object.SetActive(false);
    auto& log = object.AddComponent<NameLog>();
    log.path = "Name";
    object.SetActive(true);
    context->Name = "Ann";

    auto other = std::make_shared<PlayerContext>();
    // The name is set before the models are swapped, so "Bob" can only arrive through the
    // rebinding itself.
    other->Name = "Bob";
    holder->SetViewModel(other);
    context->Name = "ignored";
    other->Name = "Cid";
    // The log holds the starting value, the change, the new model's current value and its later
    // change. "ignored" is absent because the old model is no longer listened to.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"", "Ann", "Bob", "Cid"}));

    auto& providerObject = AddPanel(root, "Provided");
    auto& provider = providerObject.AddComponent<Greeting>();
    providerObject.SetActive(false);
    auto& fromProvider = providerObject.AddComponent<NameLog>();
    // An explicit source takes the place of a path: the value comes straight from the provider and
    // not from the view model on the root.
    fromProvider.source = provider.GetHandle<DataProvider>();
    providerObject.SetActive(true);
    provider.value = "bye";
    provider.Publish();
    EXPECT_EQ(fromProvider.seen, (std::vector<std::string>{"hello", "bye"}));
}

TEST_F(BindingTest, CommandRunsFromItsButtonWhileItCanExecute) {
    int runs = 0;
    context->Upgrade.SetAction([&] { ++runs; });
    Button& button = AddButton(root, "Upgrade", "Upgrade");
    button.gameObject().SetActive(false);
    button.gameObject().AddComponent<CommandBinding>().path = "Upgrade";
    button.gameObject().SetActive(true);

    Pointer::Tap(button.gameObject());
    EXPECT_EQ(runs, 1);
    // The binding carries the command's state over to the button, so the button is switched off
    // and on without being touched directly.
    context->Upgrade.SetCanExecute(false);
    EXPECT_FALSE(button.interactable);
    Pointer::Tap(button.gameObject());
    // The command checks its own state too, so calling it without the button is also refused and
    // the count stays at 1.
    context->Upgrade.Execute();
    EXPECT_EQ(runs, 1);
    context->Upgrade.SetCanExecute(true);
    EXPECT_TRUE(button.interactable);
}

TEST_F(BindingTest, ValuesConvertBetweenNumbersAndTexts) {
    EXPECT_EQ(ValueAs<float>(context->Level), 1.0f);
    EXPECT_EQ(ValueAs<std::string>(context->IsVip), "False");
    // A text that cannot be read as a bool gives nullopt, which callers can tell apart from false.
    EXPECT_EQ(ValueAs<bool>(context->Name), std::nullopt);
    EXPECT_EQ(ValueToText(0.25f), "0.25");
}

}  // namespace
