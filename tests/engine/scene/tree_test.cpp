/*
 * Checks the scene tree by making small changes and comparing what the nodes did, in order, with
 * an expected list. Probe and Logger nodes append a line to the shared events() list for what they
 * go through; a test clears that list just before the part it measures, since building a tree logs
 * lines too. Deferred calls, queued frees and scene changes wait for the end of a frame, so those
 * tests look at the state before and after tick(). The last tests leave the log aside and check
 * coordinates and the step counters of services.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "probe.h"

using namespace mir;
using test::events;
using test::Probe;

namespace {

// Gives back ownership, which add() takes over while returning a plain pointer of the same type
// for the test to keep.
std::unique_ptr<Probe> probe(const std::string& n) { return std::make_unique<Probe>(n); }

TEST(Tree, EnterParentsFirstReadyChildrenFirstExitChildrenFirst) {
    SceneTree tree;
    // The branch is complete before it joins the tree, so the single add_child call below causes
    // every enter and ready line. B is ready after its child C but before its sibling D, and A
    // comes last.
    auto a = probe("A");
    Probe* b = a->add(probe("B"));
    b->add(probe("C"));
    a->add(probe("D"));
    events().clear();
    Node* added = tree.root()->add_child(std::move(a));
    EXPECT_EQ(events(), (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D", "ready C", "ready B",
                                                  "ready D", "ready A"}));
    events().clear();
    // The returned pointer owns the branch and reset() destroys it. Exits run in the exact reverse
    // of the enters, so the later sibling D leaves before C and B.
    tree.root()->remove_child(added).reset();
    EXPECT_EQ(events(), (std::vector<std::string>{"exit D", "exit C", "exit B", "exit A"}));
}

TEST(Tree, ReadyRunsOncePerNode) {
    SceneTree tree;
    auto owned = probe("A");
    Probe* a = owned.get();
    tree.root()->add_child(std::move(owned));
    // Holding the returned pointer keeps the node alive outside the tree. Adding the same node
    // again logs its enter but no second ready.
    auto back = tree.root()->remove_child(a);
    events().clear();
    tree.root()->add_child(std::move(back));
    EXPECT_EQ(events(), (std::vector<std::string>{"enter A"}));
}

TEST(Tree, UniqueNamesAndPaths) {
    SceneTree tree;
    Node* w = tree.root()->make_child<Node>("World");
    // Siblings cannot share a name: the first keeps the one it asked for, and the next ones get a
    // number starting at 2.
    Node* p1 = w->make_child<Node>("Player");
    Node* p2 = w->make_child<Node>("Player");
    Node* p3 = w->make_child<Node>("Player");
    EXPECT_EQ(p2->get_name(), "Player2");
    EXPECT_EQ(p3->get_name(), "Player3");
    EXPECT_EQ(p1->get_path(), "/root/World/Player");
    // A relative path starts at the node itself, so ".." is World and the rest is looked up from
    // there. get_path_to below builds the same kind of path in the other direction.
    EXPECT_EQ(p2->get_node_or_null("../Player"), p1);
    EXPECT_EQ(p1->get_node_or_null("/root/World/Player3"), p3);
    EXPECT_EQ(w->get_node_or_null("."), w);
    EXPECT_EQ(w->get_node_or_null("Nope"), nullptr);
    EXPECT_EQ(p1->get_path_to(p3), "../Player3");
    // The name is a pattern and the search goes below direct children: Player3 is two levels under
    // the root. Player and Player2 do not end in 3, so only one node fits.
    EXPECT_EQ(tree.root()->find_node("Play*3"), p3);
}

TEST(Tree, GroupsInTreeOrder) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("A");
    Node* b = tree.root()->make_child<Node>("B");
    Node* a1 = a->make_child<Node>("A1");
    // The nodes join as B, A1, A, so the expected A, A1, B can only come from their places in the
    // tree.
    b->add_to_group("g");
    a1->add_to_group("g");
    a->add_to_group("g");
    EXPECT_EQ(tree.get_nodes_in_group("g"), (std::vector<Node*>{a, a1, b}));
    // No membership changes here, yet the group's order must follow the move.
    tree.root()->move_child(b, 0);
    EXPECT_EQ(tree.get_nodes_in_group("g"), (std::vector<Node*>{b, a, a1}));
    a->remove_from_group("g");
    EXPECT_EQ(tree.get_nodes_in_group("g"), (std::vector<Node*>{b, a1}));
    // Removing from the tree leaves the group; the membership itself stays with the node.
    auto detached = tree.root()->remove_child(a);
    EXPECT_EQ(tree.get_nodes_in_group("g"), (std::vector<Node*>{b}));
    // A1 was never removed by name; it left the group's list because its parent left the tree.
    EXPECT_TRUE(detached->get_child(0)->is_in_group("g"));
}

TEST(Tree, CallGroupSkipsNodesFreedDuringTheCall) {
    SceneTree tree;
    Probe* a = tree.root()->add(probe("A"));
    Probe* b = tree.root()->add(probe("B"));
    a->add_to_group("g");
    b->add_to_group("g");
    // A's handler frees B outright: B must not be called afterwards.
    a->connect("poked", Callable::bound(a, [&](const Args&) { tree.root()->remove_child(b).reset(); }));
    events().clear();
    // The first call reaches both nodes, the emit then destroys B, and the second call reaches A
    // alone. "exit B" therefore stands between the x lines and the y line.
    tree.call_group("g", "note", {Value("x")});
    a->emit("poked");
    tree.call_group("g", "note", {Value("y")});
    EXPECT_EQ(events(), (std::vector<std::string>{"A:x", "B:x", "exit B", "A:y"}));
}

// One row of the table: the modes of a parent and its child, whether the tree is paused, and
// whether the child is expected to run.
struct PauseCase {
    PauseMode parent, child;
    bool paused;
    bool runs;
};

TEST(Tree, PauseTable) {
    // Without a pause the mode makes no difference. Under a pause an Inherit child follows its
    // parent, so Process above it lets it run and Stop does not, while a child's own Process or
    // Stop wins over the parent's mode. Inherit all the way up means stopped.
    const PauseCase cases[] = {
        {PauseMode::Inherit, PauseMode::Inherit, false, true}, {PauseMode::Inherit, PauseMode::Inherit, true, false},
        {PauseMode::Process, PauseMode::Inherit, true, true},  {PauseMode::Process, PauseMode::Stop, true, false},
        {PauseMode::Stop, PauseMode::Process, true, true},     {PauseMode::Stop, PauseMode::Inherit, true, false},
        {PauseMode::Stop, PauseMode::Stop, false, true},       {PauseMode::Process, PauseMode::Process, false, true},
    };
    for (const auto& c : cases) {
        // A new tree for each row starts the child's counters at zero, so two steps must give
        // exactly 2 and 2 when it runs.
        SceneTree tree;
        Probe* p = tree.root()->add(probe("P"));
        Probe* ch = p->add(probe("C"));
        p->set_pause_mode(c.parent);
        ch->set_pause_mode(c.child);
        tree.set_pause(c.paused);
        tree.step(2);
        EXPECT_EQ(ch->processed == 2 && ch->physics == 2, c.runs)
            << int(c.parent) << " " << int(c.child) << " paused=" << c.paused;
        EXPECT_EQ(ch->can_process(), c.runs);
    }
}

TEST(Tree, ProcessingSwitchesFromOverrides) {
    SceneTree tree;
    Probe* p = tree.root()->add(probe("P"));
    Node* plain = tree.root()->make_child<Node>("N");
    EXPECT_TRUE(p->is_processing());
    EXPECT_TRUE(p->is_physics_processing());
    EXPECT_FALSE(plain->is_processing());
    // The two switches are independent: with process off, three steps still give three physics
    // passes.
    p->set_process(false);
    tree.step(3);
    EXPECT_EQ(p->processed, 0);
    EXPECT_EQ(p->physics, 3);
}

TEST(Tree, DeferredCallsRunBeforeFreesInQueueOrder) {
    SceneTree tree;
    Probe* a = tree.root()->add(probe("A"));
    // Watches the node without owning it and turns false once the node is destroyed, which a plain
    // pointer could not tell.
    NodeRef ref(a);
    events().clear();
    // The calls are queued on both sides of queue_free() and through both the node and the tree.
    // All three must run in the order they were queued, before the node goes, and the doubled free
    // must give a single exit.
    a->call_deferred("note", {Value("1")});
    a->queue_free();
    a->queue_free();  // idempotent
    EXPECT_TRUE(a->is_queued_for_deletion());
    tree.call_deferred([&] { events().push_back("fn"); });
    a->call_deferred("note", {Value("2")});
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    tree.tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(events(), (std::vector<std::string>{"A:1", "fn", "A:2", "exit A"}));
}

// Frees chained through exits: A's exit frees B, whose exit frees C (in another branch). All
// three are gone by the end of the tick that freed A.
TEST(Tree, ANodeFreedByAnotherExitTwoLinksDownIsGoneInTheSameTick) {
    SceneTree tree;
    Probe* a = tree.root()->add(probe("A"));
    Probe* b = tree.root()->add(probe("B"));
    Node* branch = tree.root()->add(std::make_unique<Node>("Branch"));
    Probe* c = branch->add(probe("C"));
    // The handlers below capture these references by value and ask get() for the node when they
    // run, so a node that is already gone gives null instead of a dangling pointer.
    NodeRef ra(a), rb(b), rc(c);
    a->connect("tree_exiting", Callable([rb](const Args&) {
                   if (Node* n = rb.get()) n->queue_free();
               }));
    b->connect("tree_exiting", Callable([rc](const Args&) {
                   if (Node* n = rc.get()) n->queue_free();
               }));
    // B is queued while A is already being freed, and C while B is. The flush has to go on until
    // the queue is empty; handling only what was queued at its start would leave B for a later
    // tick.
    a->queue_free();
    tree.tick();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
    // The freed node must also be gone from its parent's children, while the parent itself stays.
    EXPECT_EQ(branch->get_child_count(), 0u);
}

TEST(Tree, SceneChangeKeepsSiblingsOfTheCurrentScene) {
    SceneTree tree;
    Node* global = tree.root()->make_child<Node>("Global");
    // The loader turns a scene name into a node that bears it. It reports failure by filling the
    // error text and returning null, and the name "missing" forces that path.
    tree.scene_loader = [](const std::string& name, std::string* err) -> std::unique_ptr<Node> {
        if (name == "missing") {
            *err = "not found";
            return nullptr;
        }
        return std::make_unique<Node>(name);
    };
    EXPECT_EQ(tree.change_scene("First"), Error::Ok);
    EXPECT_EQ(tree.current_scene(), nullptr);  // applied at the end of the frame
    tree.tick();
    ASSERT_NE(tree.current_scene(), nullptr);
    NodeRef first(tree.current_scene());
    {
        LogCapture cap;
        // A failed load is reported by the call itself, with the scene's name in the log, and not
        // at the end of the frame.
        EXPECT_NE(tree.change_scene("missing"), Error::Ok);
        EXPECT_TRUE(cap.contains("missing"));
    }
    // This tick shows that the failed change queued nothing: the first scene is still alive
    // afterwards.
    tree.tick();
    EXPECT_TRUE(first);
    EXPECT_EQ(tree.change_scene("Second"), Error::Ok);
    tree.tick();
    EXPECT_FALSE(first);
    EXPECT_EQ(tree.current_scene()->get_name(), "Second");
    // Global is a sibling of the current scene under the root, so replacing the scene twice must
    // leave this same node in place.
    EXPECT_EQ(tree.root()->get_node_or_null("Global"), global);
}

TEST(Tree, MissingMethodIsALoggedNoOp) {
    SceneTree tree;
    Probe* a = tree.root()->add(probe("A"));
    LogCapture cap;
    // An unknown method gives a nil value and exactly one log line, so the caller carries on.
    EXPECT_TRUE(a->call("nope").is_nil());
    EXPECT_EQ(cap.lines().size(), 1u);
    EXPECT_TRUE(a->has_method("sum"));
    EXPECT_FALSE(a->has_method("nope"));
    EXPECT_EQ(a->call("sum", {Value(1), Value(2)}).as_int(), 8);
    EXPECT_EQ(a->call("sum", {Value(1)}).as_int(), 7);  // trailing default
}

TEST(Tree, PropertiesByNameAndExportedOrder) {
    // The probe never enters a tree; properties work on the bare object.
    Probe p;
    EXPECT_TRUE(p.set("speed", 9));
    EXPECT_EQ(p.speed, 9);
    EXPECT_TRUE(p.set("speed", 2.0));  // numbers convert
    EXPECT_EQ(p.get("speed").as_int(), 2);
    {
        LogCapture cap;
        // Text that is no number is refused for an integer property, as is an unknown name, and
        // set() tells the caller by returning false.
        EXPECT_FALSE(p.set("speed", "fast"));
        EXPECT_FALSE(p.set("nope", 1));
    }
    auto props = p.class_info()->exported_properties();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0]->name, "speed");
    EXPECT_EQ(props[1]->name, "label");
    // The default belongs to the class: it still reads 5 although this probe's speed is now 2.
    EXPECT_EQ(p.class_info()->default_value("speed").as_int(), 5);
    // get_class() names the engine class even for a scripted node, while is_class() accepts the
    // script's name as well as the engine classes above it.
    EXPECT_EQ(p.get_class(), "Node2D");
    EXPECT_TRUE(p.is_class("Node2D"));
    EXPECT_TRUE(p.is_class("CanvasItem"));
    EXPECT_TRUE(p.is_class("Test/Probe"));
    EXPECT_FALSE(p.is_class("Timer"));
}

TEST(Tree, DuplicateCopiesPropertiesGroupsAndChildren) {
    Probe p("P");
    // These values differ from a new probe's (speed starts at 5), so finding them in the copy
    // shows they were carried over. The cast further down also shows that the copy has the same
    // C++ type, not just the base class.
    p.speed = 42;
    p.set_position({3, 4});
    p.add_to_group("ennemis");
    p.add(probe("Kid"));
    auto copy = p.duplicate();
    auto* c = dynamic_cast<Probe*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->speed, 42);
    EXPECT_EQ(c->get_position(), Vector2(3, 4));
    EXPECT_TRUE(c->is_in_group("ennemis"));
    ASSERT_EQ(c->get_child_count(), 1u);
    EXPECT_EQ(c->get_child(0)->get_name(), "Kid");
}

// Logs its passes; `on_physics` runs once in its next physics pass.
class Logger : public Node {
public:
    explicit Logger(const std::string& n) : Node(n) {
        set_process(true);
        set_physics_process(true);
    }
    std::function<void()> on_physics;
    void physics_process(double) override {
        events().push_back("phys " + get_name());
        // The callback is moved into a local before it runs, which makes it run once and lets it
        // change the tree or set a new on_physics. A moved-from std::function has no defined
        // content, hence the explicit reset.
        if (auto fn = std::move(on_physics)) {
            on_physics = nullptr;
            fn();
        }
    }
    void process(double) override { events().push_back("proc " + get_name()); }
};

// The passes reuse their list of nodes between ticks: adding, removing and moving nodes, between
// ticks or inside a pass, must still give the order of the tree as it is when each pass starts.
TEST(Tree, PassesFollowTreeChanges) {
    SceneTree tree;
    Node* r = tree.root();
    auto* a = r->add(std::make_unique<Logger>("A"));
    auto* b = r->add(std::make_unique<Logger>("B"));
    tree.tick();
    events().clear();
    // The tick above has already made the passes build their lists in the order A, B, so this move
    // must make them rebuild.
    r->move_child(b, 0);
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys B", "phys A", "proc B", "proc A"}));
    events().clear();
    auto* c = b->add(std::make_unique<Logger>("C"));
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys B", "phys C", "phys A", "proc B", "proc C", "proc A"}));

    // Inside the physics pass: a node added there waits for the process pass; one removed is skipped.
    events().clear();
    b->on_physics = [&] {
        // A comes after B and was still due in this pass. Destroying it here leaves its entry in
        // the list being walked, which must be skipped and not called.
        r->remove_child(a).reset();
        r->add(std::make_unique<Logger>("D"));
        // C's parent is B, which already stands first, so the order stays the same; what counts is
        // a move made in the middle of the walk. C must still get its turn.
        r->move_child(c->get_parent(), 0);
    };
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys B", "phys C", "proc B", "proc C", "proc D"}));

    events().clear();
    // C goes with B, which leaves D alone in both passes.
    r->remove_child(b).reset();
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys D", "proc D"}));
}

// The passes skip nodes whose processing is off, yet a node switched on during a pass runs in
// that pass when its turn is still to come, and from the next tick when it has passed.
TEST(Tree, ProcessingSwitchedOnMidTickRunsInItsPlace) {
    SceneTree tree;
    Node* r = tree.root();
    auto* early = r->add(std::make_unique<Logger>("Early"));
    auto* a = r->add(std::make_unique<Logger>("A"));
    auto* late = r->add(std::make_unique<Logger>("Late"));
    for (Logger* l : {early, late}) {
        l->set_physics_process(false);
        l->set_process(false);
    }
    tree.tick();
    events().clear();
    // Early's turn has passed, so it first runs in the next tick. Late comes after A and runs in
    // this one. A switches its own process off, so even this tick has no "proc A".
    a->on_physics = [&] {
        early->set_physics_process(true);
        late->set_physics_process(true);
        late->set_process(true);
        a->set_process(false);
    };
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys A", "phys Late", "proc Late"}));
    events().clear();
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys Early", "phys A", "phys Late", "proc Late"}));
    // Off, then on again between ticks.
    events().clear();
    late->set_physics_process(false);
    late->set_process(false);
    tree.tick();
    // Only process comes back on, so Late shows up in the second tick's process pass and in
    // neither physics pass.
    late->set_process(true);
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys Early", "phys A", "phys Early", "phys A", "proc Late"}));
    // Each pass keeps its own list: a node that only ran in the physics pass, its process switched
    // on from there, runs in the process pass of the same tick.
    late->set_process(false);
    late->set_physics_process(true);
    early->set_physics_process(false);
    // Brings the lists up to date with Late in the physics pass only; the lines it logs are
    // dropped before the measured tick.
    tree.tick();
    events().clear();
    a->on_physics = [&] { late->set_process(true); };
    tree.tick();
    EXPECT_EQ(events(), (std::vector<std::string>{"phys A", "phys Late", "proc Late"}));
}

TEST(Transform, GlobalTransformsWithRotationAndMirroring) {
    SceneTree tree;
    auto* parent = tree.root()->make_child<Node2D>();
    parent->set_position({100, 50});
    parent->set_scale({-1, 1});  // mirrored
    auto* child = parent->make_child<Node2D>();
    child->set_position({10, 0});
    // Mirroring turns the child's x of 10 into -10 before the parent's position is added: 100 - 10
    // = 90.
    EXPECT_NEAR(child->get_global_position().x, 90, 1e-9);
    EXPECT_NEAR(child->get_global_position().y, 50, 1e-9);
    parent->set_scale({1, 1});
    parent->set_rotation(M_PI / 2);
    // A quarter turn takes (10, 0) to (0, 10), which gives (100, 60). The tolerance is needed
    // because the sine and cosine of M_PI / 2 are not exact in floating point.
    EXPECT_NEAR(child->get_global_position().x, 100, 1e-9);
    EXPECT_NEAR(child->get_global_position().y, 60, 1e-9);
    // The parent is still turned, so the child's local position has to be worked back through it.
    // The child keeps that quarter turn, so the global point (0, 10) is (10, 0) in its own space.
    child->set_global_position({0, 0});
    EXPECT_NEAR(child->get_global_position().x, 0, 1e-9);
    EXPECT_NEAR(child->to_local({0, 10}).x, 10, 1e-9);
    EXPECT_NEAR(child->to_global({10, 0}).y, 10, 1e-9);
}

// A service created from inside another service's callback (an area signal asking for a
// service the first time) joins the list without breaking the walk over it.
template <int N>
struct LateService : TreeService {
    // Each N makes a type of its own, so service<LateService<N>>() gives a separate service with a
    // separate count.
    int steps = 0;
    void on_after_physics() override { ++steps; }
};
struct SpawningService : TreeService {
    // Asks for the services 0 to 15 in every physics step. The first step creates them in the
    // middle of the walk, and later ones find them already there.
    void on_after_physics() override { spawn(std::make_integer_sequence<int, 16>{}); }
    template <int... N>
    void spawn(std::integer_sequence<int, N...>) {
        (tree->service<LateService<N>>(), ...);
    }
};

TEST(Tree, ServiceCreatedDuringATickIsSafeAndRunsFromThen) {
    SceneTree tree;
    tree.service<SpawningService>();
    tree.service<LateService<99>>().order = 10;  // one after the spawner in the walk
    tree.step(2);
    // Exactly 2: services added ahead of it in mid-walk must neither make the walk skip this one
    // nor call it twice.
    EXPECT_EQ(tree.service<LateService<99>>().steps, 2);
    // Only a lower bound: a new service may or may not run in the step that creates it, but it
    // must run in the next.
    EXPECT_GE(tree.service<LateService<15>>().steps, 1);
}

}  // namespace
