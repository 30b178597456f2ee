// A child that a per-tick path reads by name, found once and kept while it is still the owner's
// child of that name: the node a lookup by name would give, without walking the children and
// casting every tick. A child that is gone, renamed or moved elsewhere is looked up again; a
// missing child is looked up on every call, so one added later is found.
#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/scene/node.h"

namespace mir::game {

template <class T>
class ChildRef {
public:
    // `name` is one child's name, not a path.
    explicit ChildRef(std::string name) : name_(std::move(name)) {}

    // The child as a `T`, or null when there is none or it is of another kind.
    T* get(const Node& owner) {
        if (Node* n = ref_.get(); n && n->get_parent() == &owner) {
            // No node renamed since the name was last read: it still holds.
            if (renames_ == Node::rename_count()) return as_;
            if (n->get_name() == name_) {
                renames_ = Node::rename_count();
                return as_;
            }
        }
        Node* n = owner.get_node_or_null(name_);
        ref_ = NodeRef(n);
        as_ = dynamic_cast<T*>(n);
        renames_ = Node::rename_count();
        return as_;
    }

private:
    std::string name_;
    NodeRef ref_;
    T* as_ = nullptr;
    uint64_t renames_ = 0;  // Node::rename_count() when the kept child's name was read
};

}  // namespace mir::game
