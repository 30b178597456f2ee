// Containers place their visible child controls at every layout pass (see ui_service.h); a
// child's own anchors and margins are replaced, its scale and rotation are left alone (so a
// child can still be animated). Children are fitted by their size flags: Fill takes the whole
// slot, otherwise the child keeps its minimum size at the start, centre (ShrinkCenter) or end
// (ShrinkEnd) of the slot. Hidden children take no room. Containers pass pointer events on to
// their parents by default (mouse_filter Pass).
//
//   VBoxContainer / HBoxContainer  a column / row; `separation` pixels between children;
//                                  children with the Expand flag share the spare room by their
//                                  stretch ratio, else `alignment` (0 begin, 1 centre, 2 end)
//                                  places the group. Signal "sort_children" after each pass.
//   CenterContainer                each child at its minimum size in the middle (or centred on
//                                  the top-left corner with `use_top_left`).
//   GridContainer                  `columns` columns, filled row by row; a column is as wide as
//                                  its widest child, a row as tall as its tallest; columns and
//                                  rows holding an expanding child share the spare room equally;
//                                  `hseparation`, `vseparation`.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/control.h"

namespace mir {

class Container : public Control {
    MIR_CLASS(Container, Control)
public:
    Container();
    explicit Container(std::string name);

    // Places `c` inside `r` (parent space) by its size flags.
    static void fit_child_in_rect(Control* c, const Rect2& r);
    // The children a container lays out: visible Controls, in order.
    std::vector<Control*> sorted_children() const;
    void sorted_children(std::vector<Control*>& out) const;
    template <class F>
    void for_each_sorted_child(F&& f) const {
        for (size_t i = 0; i < get_child_count(); ++i)
            if (Node* n = get_child(i); n->has_kind(KIND_CONTROL) && static_cast<Control*>(n)->is_visible())
                f(static_cast<Control*>(n));
    }

    void layout_children() override;
    virtual void sort_children() {}
};

class BoxContainer : public Container {
    MIR_CLASS(BoxContainer, Container)
public:
    explicit BoxContainer(bool vertical = false) : vertical_(vertical) {}
    BoxContainer(std::string name, bool vertical) : Container(std::move(name)), vertical_(vertical) {}
    int separation = -1;  // < 0: the theme's separation
    int alignment = 0;    // 0 begin, 1 centre, 2 end
    bool is_vertical() const { return vertical_; }
    int get_separation() const;

    Vector2 get_minimum_size() const override;
    void sort_children() override;

private:
    bool vertical_;
    // Kept between passes so a pass allocates nothing.
    std::vector<Control*> kids_;
    std::vector<double> mins_, lens_;
    std::vector<uint8_t> expand_, pool_;
};

class VBoxContainer : public BoxContainer {
    MIR_CLASS(VBoxContainer, BoxContainer)
public:
    VBoxContainer() : BoxContainer(true) {}
    explicit VBoxContainer(std::string name) : BoxContainer(std::move(name), true) {}
};

class HBoxContainer : public BoxContainer {
    MIR_CLASS(HBoxContainer, BoxContainer)
public:
    HBoxContainer() : BoxContainer(false) {}
    explicit HBoxContainer(std::string name) : BoxContainer(std::move(name), false) {}
};

class CenterContainer : public Container {
    MIR_CLASS(CenterContainer, Container)
public:
    CenterContainer() = default;
    using Container::Container;
    bool use_top_left = false;
    Vector2 get_minimum_size() const override;
    void sort_children() override;
};

class GridContainer : public Container {
    MIR_CLASS(GridContainer, Container)
public:
    GridContainer() = default;
    using Container::Container;
    int columns = 1;
    int hseparation = -1, vseparation = -1;  // < 0: the theme's separation
    Vector2 get_minimum_size() const override;
    void sort_children() override;

private:
    struct Tracks {
        std::vector<double> col_min, row_min;
        std::vector<bool> col_expand, row_expand;
    };
    Tracks tracks(const std::vector<Control*>& kids) const;
};

}  // namespace mir
