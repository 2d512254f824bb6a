/** @file ui_tree_view.cpp Walking the UI tree into text, generically by control kind. */
#include "ui/terminal/ui_tree_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"
#include "ui/lists/infinite_scroller_controller.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_animator.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

constexpr int kBarWidth = 20;

struct Line {
    std::string text;
    engine::Handle<GameObject> control;  // set for a control line: numbered when pressable
    std::string label;
    bool outOfView = false;  // in a row of a list that is scrolled away
    bool field = false;      // a text input field, typed into rather than pressed
    bool settable = false;   // a slider or box slider, set to a value rather than pressed
    const GameObject* from = nullptr;  // what drew it; none for a list's count
    bool kept = false;                 // a line of a text of many lines
};

struct Section {
    std::string header;
    const GameObject* root = nullptr;
    int depth = 0;
    std::vector<Line> lines;
    bool hidesBelow = false;   // an opaque graphic over the whole canvas
    bool blocksBelow = false;  // a raycast target over the whole canvas
};

std::string HeaderOf(GameObject& object) {
    if (object.GetComponent<ScreenController>()) return "[screen] " + object.name();
    if (object.GetComponent<DialogController>()) return "[dialog] " + object.name();
    if (object.GetComponent<SplashScreenAnimator>()) return "[overlay] " + object.name();
    return {};
}

float GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* at = &object; at; at = at->parent()) {
        const auto* group = at->GetComponent<ui::CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

std::string Bar(float fill) {
    const int filled = static_cast<int>(std::floor(ui::Clamp01(fill) * kBarWidth + 1e-4f));
    const int percent = static_cast<int>(std::floor(ui::Clamp01(fill) * 100 + 1e-4f));
    std::string bar = "[";
    bar.append(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kBarWidth - filled), '-');
    bar += "] ";
    bar += std::to_string(percent);
    bar += '%';
    return bar;
}

std::string Number(float value, bool whole) {
    return whole ? std::to_string(static_cast<long>(std::lround(value))) : ui::ValueToText(value);
}

std::string Fixed2(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// A fraction as a player reads it, to two places at most; `set` takes any.
std::string UpToTwoPlaces(float value) {
    std::string text = Fixed2(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// The first label seen names a control: a control may hold one label per state.
const ui::Text* ShownLabel(GameObject& object) {
    if (const auto* text = object.GetComponent<ui::Text>(); text && text->IsActiveAndEnabled()) return text;
    for (GameObject* child : object.children())
        if (child->activeInHierarchy())
            if (const ui::Text* text = ShownLabel(*child)) return text;
    return nullptr;
}

std::string LabelOf(GameObject& object) {
    const ui::Text* label = ShownLabel(object);
    if (!label) label = ui::LabelOf(object);
    return label && !label->text.empty() ? label->text : object.name();
}

// A scroll view's rows: their size, how many there are and which are in view. The rows of a
// recycling list are its entries, of any other list the active children of its content.
struct Rows {
    ScrollList list;
    int total = 0, first = 0;
    bool counted = false;  // an endless list has no count
};

std::optional<Rows> RowsOf(GameObject& object) {
    auto* scroll = object.GetComponent<ui::ScrollRect>();
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    if (!scroll || !scroll->enabled() || !content || !content->GetComponent<ui::RectTransform>()) return std::nullopt;
    Rows rows;
    rows.list.name = object.name();
    rows.list.object = object.GetHandle();
    rows.list.vertical = scroll->vertical || !scroll->horizontal;
    const bool vertical = rows.list.vertical;
    if (const auto* recycler = object.GetComponent<InfiniteScrollerController>()) {
        rows.list.rowSize = recycler->spacing + static_cast<float>(vertical ? recycler->height : recycler->width);
        rows.total = recycler->countVirtualItems;
        rows.counted = !recycler->isLoop;
    } else {
        for (GameObject* child : content->children()) {
            if (!child->activeInHierarchy() || child->IsPendingDestroy()) continue;
            if (rows.total++ == 0) {
                const ui::Rect first = ui::RectOf(*child);
                rows.list.rowSize = vertical ? first.height() : first.width();
            }
        }
        rows.counted = true;
    }
    if (!(rows.list.rowSize > 0)) return std::nullopt;
    const ui::Rect view = ui::RectOf(*scroll->Viewport());
    // A recycling list sizes its content to its entries; any other may place its rows beyond it.
    const bool recycles = object.GetComponent<InfiniteScrollerController>() != nullptr;
    ui::Rect all = ui::RectOf(*content);
    if (!recycles)
        for (GameObject* child : content->children()) {
            if (!child->activeInHierarchy() || child->IsPendingDestroy() || !child->GetComponent<ui::RectTransform>()) continue;
            const ui::Rect at = ui::RectOf(*child);
            all = {std::min(all.xMin, at.xMin), std::min(all.yMin, at.yMin), std::max(all.xMax, at.xMax), std::max(all.yMax, at.yMax)};
        }
    constexpr float kSlack = 1e-3f;
    rows.list.pageRows = std::max(1, static_cast<int>(std::floor((vertical ? view.height() : view.width()) / rows.list.rowSize + kSlack)));
    const float before = vertical ? all.yMax - view.yMax : view.xMin - all.xMin;
    rows.first = std::max(0, static_cast<int>(std::floor(before / rows.list.rowSize + kSlack)));
    if (rows.counted) rows.first = std::min(rows.first, std::max(0, rows.total - 1));
    // At its far end a list shows its last rows, however its viewport divides into rows.
    const float slack = vertical ? all.height() - view.height() : all.width() - view.width();
    if (rows.counted && !recycles && slack > 0 && before >= slack - 1)
        rows.first = std::max(0, rows.total - rows.list.pageRows);
    return rows;
}

class Walker {
public:
    std::vector<Section> sections;
    std::vector<ScrollList> scrollLists;
    std::set<const GameObject*> listRows;  // the entries of the lists seen

    void Canvas(GameObject& root, const ui::Rect& canvasRect) {
        canvasRect_ = canvasRect;
        sections.push_back({});
        sections.back().root = &root;
        Visit(root, sections.size() - 1, 0, false);
    }

private:
    void Visit(GameObject& object, std::size_t section, int depth, bool outOfView) {
        if (!object.activeInHierarchy() || object.IsPendingDestroy()) return;
        outOfView = outOfView || scrolledAway_.contains(&object);
        const std::size_t first = sections[section].lines.size();
        const bool seen = GroupAlpha(object) > 0;
        Graphics(object, sections[section], seen);
        if (seen && Control(object, sections[section])) {  // a control's label is its name
            MarkOutOfView(sections[section], first, outOfView);
            return;
        }
        if (seen)
            if (const auto* text = object.GetComponent<ui::Text>();
                text && text->IsActiveAndEnabled())
                AddText(sections[section], text->text, object);
        if (const auto* image = object.GetComponent<ui::Image>();
            seen && image && image->IsActiveAndEnabled() && image->type == ui::Image::Type::Filled) {
            sections[section].lines.push_back({Bar(image->fillAmount()), {}, {}});
            sections[section].lines.back().from = &object;
        }
        if (seen) ScrollView(object, sections[section]);
        MarkOutOfView(sections[section], first, outOfView);

        std::vector<GameObject*> nested;
        for (GameObject* child : object.children()) {
            if (!child->activeInHierarchy() || child->IsPendingDestroy()) continue;
            if (HeaderOf(*child).empty()) {
                Visit(*child, section, depth, outOfView);
            } else {
                nested.push_back(child);
            }
        }
        // What opens over a section is drawn after all of the section's own content.
        for (GameObject* child : nested) {
            sections.push_back({HeaderOf(*child), child, depth + 1, {}, false, false});
            Visit(*child, sections.size() - 1, depth + 1, false);
        }
    }

    static void MarkOutOfView(Section& section, std::size_t from, bool outOfView) {
        if (!outOfView) return;
        for (std::size_t i = from; i < section.lines.size(); ++i) section.lines[i].outOfView = true;
    }

    void Graphics(GameObject& object, Section& section, bool seen) {
        for (const auto& c : object.components()) {
            auto* graphic = dynamic_cast<ui::Graphic*>(c.get());
            if (!graphic || !ui::BlocksRaycasts(*graphic) ||
                !ui::RectOf(object).Covers(canvasRect_))
                continue;
            section.blocksBelow = true;
            if (seen && graphic->color.a * GroupAlpha(object) >= 0.999f) section.hidesBelow = true;
        }
    }

    void ScrollView(GameObject& object, Section& section) {
        if (const auto* scroll = object.GetComponent<ui::ScrollRect>(); scroll && scroll->content)
            for (GameObject* child : scroll->content->children()) listRows.insert(child);
        const auto rows = RowsOf(object);
        if (!rows) return;
        scrollLists.push_back(rows->list);
        const int last = std::min(rows->total, rows->first + rows->list.pageRows);
        if (!rows->counted || (rows->first == 0 && last >= rows->total)) return;
        // Only the rows in view are printed; a recycling list holds no more rows than it shows.
        // A list that shows one row at a time is a set of sections: its header names them all.
        std::string sections;
        if (!object.GetComponent<InfiniteScrollerController>())
            if (GameObject* content = object.GetComponent<ui::ScrollRect>()->content.Get()) {
                int row = 0;
                for (GameObject* child : content->children()) {
                    if (!child->activeInHierarchy() || child->IsPendingDestroy()) continue;
                    if (row < rows->first || row >= last) scrolledAway_.insert(child);
                    if (rows->list.pageRows == 1) {
                        const std::string title = FirstLine(*child);
                        sections += row ? " · " : ": ";
                        sections += row == rows->first ? "[" + title + "]" : title;
                    }
                    ++row;
                }
            }
        section.lines.push_back({rows->list.name + ": rows " + std::to_string(rows->first + 1) + "-" + std::to_string(last) +
                                     " of " + std::to_string(rows->total) + sections,
                                 {}, {}});
    }

    // The first line of text a row shows: its title.
    static std::string FirstLine(GameObject& object) {
        if (!object.activeInHierarchy() || object.IsPendingDestroy()) return {};
        if (const auto* text = object.GetComponent<ui::Text>(); text && text->IsActiveAndEnabled() && !text->text.empty())
            return text->text.substr(0, text->text.find('\n'));
        for (GameObject* child : object.children())
            if (std::string line = FirstLine(*child); !line.empty()) return line;
        return {};
    }

    // A text of many lines is a picture (the road's lanes, one under another): its lines are
    // kept as drawn. One that ends in a line break asks for a line of its own as well.
    static void AddText(Section& section, const std::string& text, const GameObject& from) {
        const bool kept = text.find('\n') != std::string::npos;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) {
                section.lines.push_back({line, {}, {}});
                section.lines.back().from = &from;
                section.lines.back().kept = kept;
            }
    }

    static bool Control(GameObject& object, Section& section) {
        auto* selectable = object.GetComponent<ui::Selectable>();
        if (!selectable || !selectable->IsActiveAndEnabled()) return false;
        const std::string label = LabelOf(object);
        std::string text = label;
        if (auto* toggle = dynamic_cast<ui::Toggle*>(selectable)) {
            text = std::string(toggle->isOn() ? "[x] " : "[ ] ") + label;
        } else if (auto* slider = dynamic_cast<ui::Slider*>(selectable)) {
            text = label + ": " + (slider->wholeNumbers ? Number(slider->value(), true) : UpToTwoPlaces(slider->value())) + " (" +
                   Number(slider->minValue, slider->wholeNumbers) + " to " +
                   Number(slider->maxValue, slider->wholeNumbers) + ")";
        } else if (auto* box = dynamic_cast<ui::BoxSlider*>(selectable)) {
            text = label + ": x " + Fixed2(box->x()) + ", y " + Fixed2(box->y());
        } else if (auto* field = dynamic_cast<ui::InputField*>(selectable)) {
            text = label + ": \"" + field->text() + "\"";
        } else if (auto* dropdown = dynamic_cast<ui::Dropdown*>(selectable)) {
            const ui::OptionData* chosen = dropdown->Selected();
            text = label + ": " + (chosen ? chosen->text + " (" + std::to_string(dropdown->value() + 1) + " of " +
                                                std::to_string(dropdown->options.size()) + ")"
                                          : std::string("(none)"));
        }
        engine::Handle<GameObject> control;
        const bool field = dynamic_cast<ui::InputField*>(selectable) && selectable->IsInteractable();
        const bool settable = (dynamic_cast<ui::Slider*>(selectable) || dynamic_cast<ui::BoxSlider*>(selectable) ||
                               dynamic_cast<ui::Dropdown*>(selectable)) &&
                              selectable->IsInteractable();
        if (selectable->IsPressable() || field || settable) control = object.GetHandle();
        section.lines.push_back({text, control, label, false, field, settable, &object});
        return true;
    }

    ui::Rect canvasRect_;
    std::set<const GameObject*> scrolledAway_;
};

// The row of each of a section's lines: the outermost object that holds what drew it and no
// more than one printed control, so a tile's figures and its button are of one row and the
// next tile's of another; else the list entry that holds it. A line of neither (a label among
// buttons, a button's count beside it) or that nothing drew is of no row (0).
std::vector<int> RowIdsOf(const Section& section, const std::set<const GameObject*>& listRows,
                          std::map<const GameObject*, int>& ids) {
    std::map<const GameObject*, int> controls;
    for (const Line& line : section.lines) {
        if (line.label.empty() || line.outOfView || !line.from) continue;
        for (const GameObject* at = line.from; at; at = at->parent()) {
            ++controls[at];
            if (at == section.root) break;
        }
    }
    std::vector<int> rows;
    for (const Line& line : section.lines) {
        const GameObject* row = nullptr;
        for (const GameObject* at = line.from; at; at = at->parent()) {
            if (controls[at] > 1) break;
            row = at;
            if (at == section.root) break;
        }
        if (row && controls[row] != 1) row = nullptr;
        // A list entry inside that row (a dialog's one button over its list) is the finer row.
        for (const GameObject* at = line.from; at && at != row && at != section.root; at = at->parent())
            if (listRows.contains(at)) {
                row = at;
                break;
            }
        rows.push_back(row ? ids.try_emplace(row, static_cast<int>(ids.size()) + 1).first->second : 0);
    }
    return rows;
}

// Canvases that are not inside another canvas, in scene order.
std::vector<GameObject*> RootCanvases() {
    std::vector<GameObject*> roots;
    for (GameObject* object : engine::Engine::Current().AllObjects()) {
        if (!object->GetComponent<ui::Canvas>() || !object->activeInHierarchy() ||
            object->IsPendingDestroy())
            continue;
        bool nested = false;
        for (GameObject* at = object->parent(); at && !nested; at = at->parent())
            nested = at->GetComponent<ui::Canvas>();
        if (!nested) roots.push_back(object);
    }
    return roots;
}

// Drawn over every canvas, so nothing covers it.
void GuiSections(UiTreeView& view, std::ostringstream& out) {
    const engine::Gui::Pass& pass = engine::Gui::LastPass();
    const auto print = [&](const std::string& header, std::optional<std::size_t> window) {
        bool any = false;
        for (std::size_t i = 0; i < pass.items.size(); ++i) {
            const engine::Gui::Item& item = pass.items[i];
            if (item.window != window) continue;
            if (!any) {
                out << header << '\n';
                view.marks.push_back({});
            }
            any = true;
            view.marks.push_back({});
            out << "    ";
            if (item.kind == engine::Gui::Item::Kind::Button) {
                const int number = static_cast<int>(view.pressables.size()) + 1;
                view.pressables.push_back({number, item.text, {}, {}, header, i});
                out << '[' << number << "] ";
            }
            out << item.text << '\n';
        }
        return any;
    };
    for (std::size_t w = 0; w < pass.windows.size(); ++w) {
        std::string title = pass.windows[w].title;
        for (std::size_t i = 0; title.empty() && i < pass.items.size(); ++i)
            if (pass.items[i].window == w) title = pass.items[i].text;
        const std::string header = "[window] " + title;
        if (!print(header, w)) {
            out << header << '\n';
            view.marks.push_back({});
        }
    }
    print("[window] Overlay", std::nullopt);
}

}  // namespace

UiTreeView UiTreeView::Capture() {
    UiTreeView view;
    if (!engine::Engine::Exists()) return view;
    Walker walker;
    for (GameObject* root : RootCanvases()) walker.Canvas(*root, ui::RectOf(*root));
    auto& sections = walker.sections;
    view.scrollLists = std::move(walker.scrollLists);

    // From the top down: what lies under an opaque cover is not seen, under any cover not pressed.
    std::vector<bool> hidden(sections.size(), false), covered(sections.size(), false);
    bool hide = false, block = false;
    for (std::size_t i = sections.size(); i-- > 0;) {
        hidden[i] = hide;
        covered[i] = block;
        hide = hide || sections[i].hidesBelow;
        block = block || sections[i].blocksBelow;
    }

    // A section with nothing seen in it (a finished overlay) is left out, unless it heads one
    // opened over it that shows something.
    std::vector<bool> shown(sections.size(), false);
    for (std::size_t i = sections.size(); i-- > 0;) {
        shown[i] = !hidden[i] && !sections[i].lines.empty();
        for (std::size_t j = i + 1; !shown[i] && j < sections.size() && sections[j].depth > sections[i].depth; ++j)
            shown[i] = !sections[i].header.empty() && shown[j];
    }

    std::ostringstream out;
    std::map<const GameObject*, int> rowIds;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (hidden[i]) continue;
        const Section& section = sections[i];
        if (section.blocksBelow) view.blocked = true;
        if (!shown[i]) continue;
        const std::string indent(static_cast<std::size_t>(std::max(0, section.depth - 1)) * 2, ' ');
        if (!section.header.empty()) {
            out << indent << section.header << '\n';
            view.marks.push_back({});
        }
        if (section.header.starts_with("[screen] ") || section.header.starts_with("[dialog] ")) view.top = section.header;
        const std::vector<int> rows = RowIdsOf(section, walker.listRows, rowIds);
        for (std::size_t l = 0; l < section.lines.size(); ++l) {
            const Line& line = section.lines[l];
            // A label of many lines prints as many.
            if (!line.outOfView)
                view.marks.insert(view.marks.end(), 1 + std::count(line.text.begin(), line.text.end(), '\n'),
                                  LineMark{rows[l], line.kept});
            const GameObject* object = line.control.Get();
            if (line.settable) {
                if (object && !covered[i]) view.sliders.push_back({0, line.label, line.control, object->name(), section.header, {}});
                if (!line.outOfView) out << indent << "    [-] " << line.text << '\n';
                continue;
            }
            if (line.field) {
                if (object && !covered[i]) view.fields.push_back({0, line.label, line.control, object->name(), section.header, {}});
                if (line.outOfView) continue;
                out << indent << "    [-] " << line.text << '\n';
                continue;
            }
            if (line.outOfView) {
                if (object && !covered[i]) view.unprinted.push_back({0, line.label, line.control, object->name(), section.header, {}});
                continue;
            }
            out << indent << "    ";
            if (object && !covered[i]) {
                const int number = static_cast<int>(view.pressables.size()) + 1;
                view.pressables.push_back({number, line.label, line.control, object->name(), section.header, {}});
                out << '[' << number << "] ";
            } else if (!line.label.empty()) {
                out << "[-] ";
            }
            out << line.text << '\n';
        }
    }
    GuiSections(view, out);
    view.text = out.str();
    return view;
}
