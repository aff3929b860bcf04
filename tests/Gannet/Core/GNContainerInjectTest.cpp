/*
 * Checks how GNContainer fills objects with their dependencies: which members it visits, in what
 * order, and what it refuses. Test classes list their injection points in DescribeInjection; the
 * container resolves each point's type and then writes the field, calls the setter or runs the
 * method. A recording container logs the types asked for, while a shared string log shows which
 * methods ran. The last fixture applies the same injection to a tree of scene objects, where the
 * order of components and children and the inactive objects matter.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "GNContainerTestTypes.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNInjectable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Gannet::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// Records every type that injection asks it for, in order.
class RecordingContainer : public GNContainer {
public:
    using GNContainer::Resolve;
    // Injection looks types up through this virtual overload, so overriding it catches each lookup
    // without changing the result. It is const, which is why the list is mutable.
    GNObject* Resolve(std::type_index type) const override {
        asked.push_back(type);
        return GNContainer::Resolve(type);
    }
    mutable std::vector<std::type_index> asked;
};

// Declares one injection point of each kind, so that a derived class can show how inherited points
// mix with its own. The members and setters may stay private, because the class itself takes their
// addresses in DescribeInjection.
class BaseView : public virtual IGNInjectable {
    GN_TYPE(BaseView, IGNInjectable)
public:
    explicit BaseView(std::vector<std::string>& log) : log_(log) {}

    ItemsDatabase* baseItems = nullptr;
    IEventsService* baseEvents = nullptr;

protected:
    std::vector<std::string>& log_;

private:
    static void DescribeInjection(GNInjection<BaseView>& injection) {
        injection.Field(&BaseView::baseItems)
            .Property(&BaseView::SetBaseEvents)
            .Method(&BaseView::BaseInit);
    }
    void SetBaseEvents(IEventsService* events) { baseEvents = events; }
    void BaseInit() { log_.push_back("BaseView::BaseInit"); }
};

class DerivedView : public BaseView {
    GN_TYPE(DerivedView, BaseView)
public:
    using BaseView::BaseView;

    TagsDatabase* ownTags = nullptr;
    IGNContainer* container = nullptr;
    bool failInit = false;

private:
    // Listed out of order on purpose: fields still come first, then properties, then methods.
    static void DescribeInjection(GNInjection<DerivedView>& injection) {
        // Init takes two parameters, and each is resolved from its own type, so this one method
        // causes two lookups.
        injection.Method(&DerivedView::Init)
            .Property(&DerivedView::SetContainer)
            .Field(&DerivedView::ownTags);
    }
    void SetContainer(IGNContainer* value) { container = value; }
    void Init(ItemsDatabase* items, IEventsService* events) {
        // Logged before the possible throw, so a failed Init still leaves its line. The text also
        // records whether each argument arrived as null.
        log_.push_back("DerivedView::Init(" + std::string(items ? "items" : "null") + ", " +
                       (events ? "events" : "null") + ")");
        if (failInit) {
            throw std::runtime_error("Init failed");
        }
    }
};

// Lists injection points but does not carry IGNInjectable.
class NotInjectable : public virtual GNObject {
    GN_TYPE(NotInjectable, GNObject)
public:
    // Left at a known value by the test, so that both a bound pointer and a null written here
    // would be noticed.
    ItemsDatabase* items = nullptr;
    int initCalls = 0;

private:
    static void DescribeInjection(GNInjection<NotInjectable>& injection) {
        injection.Field(&NotInjectable::items).Method(&NotInjectable::Init);
    }
    void Init() { ++initCalls; }
};

// Forgot GN_TYPE, so its own members (if it had any) could not be known.
class UndescribedView : public DerivedView {
public:
    using DerivedView::DerivedView;
};

// A task interface reached along two paths; its marked method is the task's own override.
class ITask : public virtual IGNInjectable {
    GN_TYPE(ITask, IGNInjectable)
public:
    virtual void Init(IGNContainer* container) = 0;

private:
    static void DescribeInjection(GNInjection<ITask>& injection) { injection.Method(&ITask::Init); }
};
// Virtual inheritance here and in IWaitingTask gives MoveAndWaitTask a single ITask subobject,
// although two described paths lead to it.
class IMovingTask : public virtual ITask {
    GN_TYPE(IMovingTask, ITask)
};
class IWaitingTask : public virtual ITask {
    GN_TYPE(IWaitingTask, ITask)
};
class MoveAndWaitTask : public IMovingTask, public IWaitingTask {
    GN_TYPE(MoveAndWaitTask, IMovingTask, IWaitingTask)
public:
    // Stores one entry per call, so a method run once for each path would show up as two entries.
    void Init(IGNContainer* container) override { inits.push_back(container); }
    std::vector<IGNContainer*> inits;
};

// Binds something from its Init, which the container refuses while injecting everything.
class BindingService : public virtual IGNService {
    GN_TYPE(BindingService, IGNService)
public:
    TagsDatabase tags;

private:
    static void DescribeInjection(GNInjection<BindingService>& injection) {
        injection.Method(&BindingService::Init);
    }
    // The container passed in is the one doing the injection, so this Bind happens in the middle
    // of its pass over the bindings.
    void Init(IGNContainer* container) { container->Bind(&tags); }
};

class GNContainerInjectTest : public testing::Test {
protected:
    // The events service is bound under its interface, the type the views ask for. TagsDatabase
    // stays unbound so that a missing dependency can be tested.
    GNContainerInjectTest() {
        container.Bind(&items);
        container.Bind<IEventsService>(&events);
    }

    RecordingContainer container;
    ItemsDatabase items;
    EventsService events;
    TagsDatabase unboundTags;
    std::vector<std::string> log;
};

TEST_F(GNContainerInjectTest, FieldsThenPropertiesThenMethodsOwnBeforeInherited) {
    DerivedView view(log);
    // Starts as a non-null pointer so that the test can tell "set to null" from "not touched".
    view.ownTags = &unboundTags;
    // Drops lookups recorded during setup, so the list holds just those made by the Inject call.
    container.asked.clear();

    container.Inject(&view);

    // The kind of member is the outer order and the class the inner one: both classes' fields,
    // then both classes' properties, then the methods. BaseInit takes no arguments and so adds no
    // lookup.
    EXPECT_THAT(container.asked,
                ElementsAre(std::type_index(typeid(TagsDatabase)),    // own field
                            std::type_index(typeid(ItemsDatabase)),   // inherited field
                            std::type_index(typeid(IGNContainer)),    // own property
                            std::type_index(typeid(IEventsService)),  // inherited property
                            std::type_index(typeid(ItemsDatabase)),   // own method, left to right
                            std::type_index(typeid(IEventsService))));
    EXPECT_THAT(log, ElementsAre("DerivedView::Init(items, events)", "BaseView::BaseInit"));
    EXPECT_EQ(view.ownTags, nullptr);  // unbound: cleared, not left as it was
    EXPECT_EQ(view.baseItems, &items);
    EXPECT_EQ(view.baseEvents, &events);
    // The container can be injected into a view because it is bound to itself as IGNContainer.
    EXPECT_EQ(view.container, &container);
}

TEST_F(GNContainerInjectTest, InjectingAgainRepeatsEveryStep) {
    DerivedView view(log);
    container.Inject(&view);
    // Cleared so that the second pass has to write it again; nothing remembers that the view was
    // already injected.
    view.baseItems = nullptr;

    container.Inject(&view);

    EXPECT_EQ(view.baseItems, &items);
    EXPECT_THAT(log, ElementsAre("DerivedView::Init(items, events)", "BaseView::BaseInit",
                                 "DerivedView::Init(items, events)", "BaseView::BaseInit"));
}

TEST_F(GNContainerInjectTest, ErrorFromAMethodSkipsTheMembersAfterIt) {
    DerivedView view(log);
    view.failInit = true;

    EXPECT_THROW(container.Inject(&view), std::runtime_error);
    // The inherited property is already set, since properties of all levels come before any
    // method. BaseInit would have been next after Init and is missing from the log.
    EXPECT_EQ(view.baseEvents, &events);
    EXPECT_THAT(log, ElementsAre("DerivedView::Init(items, events)"));
}

TEST_F(GNContainerInjectTest, ClassWithoutIGNInjectableIsLeftUntouched) {
    ItemsDatabase otherItems;
    NotInjectable object;
    object.items = &otherItems;

    // Listing injection points is not enough: without IGNInjectable the call returns without an
    // error and writes nothing.
    container.Inject(&object);

    EXPECT_EQ(object.items, &otherItems);
    EXPECT_EQ(object.initCalls, 0);
}

TEST_F(GNContainerInjectTest, NullTargetAndUndescribedClassAreRefused) {
    // The cast gives the null a pointer type, so that the call selects the overload for objects.
    EXPECT_THAT([&] { container.Inject(static_cast<GNObject*>(nullptr)); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("Value cannot be null. (Parameter 'targetObject')")));
    UndescribedView view(log);
    EXPECT_THAT([&] { container.Inject(&view); },
                ThrowsMessage<std::logic_error>(HasSubstr("UndescribedView")));
    // The class is refused before any inherited method runs, even though its described bases have
    // valid injection points.
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(GNContainerInjectTest, BaseReachedTwiceRunsItsMethodOnceAsTheOverride) {
    MoveAndWaitTask task;

    container.Inject(&task);

    // The listed pointer &ITask::Init is a virtual one, so calling it lands in the task's
    // override.
    EXPECT_THAT(task.inits, ElementsAre(&container));
}

TEST_F(GNContainerInjectTest, InjectAllFollowsBindingOrder) {
    DerivedView first(log);
    BaseView second(log);
    NotInjectable skipped;
    container.Bind(&first);
    container.Bind(&skipped);
    // Bound under an explicit key. The first view was bound under its own class, DerivedView, so
    // the two keys do not collide.
    container.Bind<BaseView>(&second);

    container.Inject();

    // The first view gives two lines and the second one; the bound object without IGNInjectable is
    // passed over.
    EXPECT_THAT(log, ElementsAre("DerivedView::Init(items, events)", "BaseView::BaseInit",
                                 "BaseView::BaseInit"));
    EXPECT_EQ(second.baseItems, &items);
}

TEST_F(GNContainerInjectTest, BindingDuringInjectAllIsRefused) {
    BindingService service;
    container.Bind(&service);

    EXPECT_THAT([&] { container.Inject(); },
                ThrowsMessage<std::logic_error>(
                    StrEq("Cannot bind while the container injects its bindings")));
    // The refusal lasts only as long as the injection. It ends even when the pass is left by an
    // exception, so the same Bind now succeeds.
    container.Bind(&service.tags);
    EXPECT_EQ(container.Resolve<TagsDatabase>(), &service.tags);
}

// A scene component that logs its name when injected.
class ProbeView : public engine::Component, public virtual IGNInjectable {
    GN_TYPE(ProbeView, IGNInjectable)
public:
    ProbeView(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}

private:
    static void DescribeInjection(GNInjection<ProbeView>& injection) {
        injection.Method(&ProbeView::Injected);
    }
    void Injected() { log_.push_back(name_); }

    std::string name_;
    std::vector<std::string>& log_;
};

// Has no IGNInjectable; placed between two probes, it shows that such a component is passed over
// without ending the walk.
class PlainComponent : public engine::Component {};

class GNContainerSceneInjectTest : public testing::Test {
protected:
    GNContainerSceneInjectTest() {
        root.AddComponent<ProbeView>("root 1", log);
        root.AddComponent<PlainComponent>();
        root.AddComponent<ProbeView>("root 2", log);
        engine::GameObject& child = Child(root, "child");
        Child(child, "grandchild");
        engine::GameObject& hidden = Child(root, "hidden");
        Child(hidden, "under hidden");
        // Only this object is switched off. The one below it is inactive through its parent, and
        // the walk has to leave out both.
        hidden.SetActive(false);
        Child(root, "last");
    }

    // Gives the new object a probe that logs the object's own name, so the log reads as the path
    // of the walk.
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = graph.CreateObject(name, &parent.transform());
        object.AddComponent<ProbeView>(name, log);
        return object;
    }

    // Members are built in this order: routines needs time, the graph needs the four before it,
    // and root needs the graph.
    engine::ComponentRegistry registry;
    engine::Time time;
    engine::Random random{1};
    engine::Routines routines{time};
    engine::SceneGraph graph{{registry, time, random, routines}};
    engine::GameObject& root = graph.CreateObject("root");
    GNContainer container;
    std::vector<std::string> log;
};

TEST_F(GNContainerSceneInjectTest, OwnComponentsFirstThenChildrenDepthFirst) {
    // Without inactive objects the whole "hidden" branch drops out, while its sibling "last" is
    // still visited.
    container.Inject(root, false);
    EXPECT_THAT(log, ElementsAre("root 1", "root 2", "child", "grandchild", "last"));

    log.clear();
    // With them, the branch appears in its normal place, between "grandchild" and "last".
    container.Inject(root, true);
    EXPECT_THAT(log, ElementsAre("root 1", "root 2", "child", "grandchild", "hidden",
                                 "under hidden", "last"));
}

}  // namespace
}  // namespace Gannet::test
