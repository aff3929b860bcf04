// The physics step: which pairs touch (Bullet's broad and narrow phases), compared with the last
// step's to tell enters, stays and exits, delivered to the listeners of both sides.

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsListener.h"
#include "Engine/Physics/PhysicsScene_local.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TypeName.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// The columns follow the numeric value of Phase, which callers cast to the index: (true, 2) gives
// "OnTriggerExit".
const char* CallbackName(bool trigger, int phase) {
    static constexpr const char* kNames[2][3] = {
        {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
        {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"},
    };
    return kNames[trigger ? 1 : 0][phase];
}

}  // namespace

PhysicsScene::StepDispatcher::StepDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&NearCallback);
}

// Bullet calls this for each overlapping pair. A pair that already has an algorithm, and of which
// neither body changed in this step, is skipped: its manifold from an earlier step still holds,
// and FindContacts reads it again. A new pair has no algorithm yet and always goes to the narrow
// phase. The cast is valid because the constructor installs this callback on a StepDispatcher
// only.
void PhysicsScene::StepDispatcher::NearCallback(btBroadphasePair& pair,
                                                btCollisionDispatcher& dispatcher,
                                                const btDispatcherInfo& info) {
    const std::uint32_t step = static_cast<StepDispatcher&>(dispatcher).step;
    if (pair.m_algorithm) {
        const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (BodyOf(a).changedStep != step && BodyOf(b).changedStep != step) {
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Decides whether Bullet makes a pair at all. Each side's layer bit must be in the other's mask,
// and at least one body must be moving, so two static colliders never report contact, even if one
// is a trigger.
bool PhysicsScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                       btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const PhysicsBody& a = BodyOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const PhysicsBody& b = BodyOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    return a.moving || b.moving;
}

// Transforms come first so that contacts are found at the current poses. The counter goes up
// before delivery because bodies are stamped with step_ when they change: if step 5 is being
// delivered, a collider moved by a listener is stamped 6, and the next FindContacts, running as
// step 6, tests its pairs again. Stamped 5, it would be skipped as unchanged.
void PhysicsScene::Step() {
    SyncTransforms();
    FindContacts();
    // Whatever the messages change belongs to the next step.
    ++step_;
    DeliverContacts();
}

// Rebuilds the broad phase trees some steps after a large batch of additions. A batch counts when
// it has at least 64 additions and makes up at least half of the world: 100 additions do for 200
// colliders, but not for 201. Smaller additions keep adding up until they reach that, and another
// large batch during the countdown starts it again.
void PhysicsScene::BalanceAfterLoad() {
    if (addedSinceBalance_ >= 64 && 2 * addedSinceBalance_ >= inWorld_.size()) {
        addedSinceBalance_ = 0;
        stepsToBalance_ = kStepsToSettle;
    }
    if (stepsToBalance_ > 0 && --stepsToBalance_ == 0) {
        broadphase_.optimize();
    }
}

// Fills current_ with the pairs touching now, sorted by key, and contactSets_ with the points of
// the solid ones. The dispatcher needs the step number before dispatching, since NearCallback
// compares the bodies' stamps with it.
void PhysicsScene::FindContacts() {
    BalanceAfterLoad();
    dispatcher_.step = step_;
    broadphase_.calculateOverlappingPairs(&dispatcher_);
    dispatcher_.dispatchAllCollisionPairs(broadphase_.getOverlappingPairCache(),
                                          world_.getDispatchInfo(), &dispatcher_);
    current_.clear();
    contactSets_.clear();
    const int manifolds = dispatcher_.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
        const PhysicsBody& a = BodyOf(*manifold.getBody0());
        const PhysicsBody& b = BodyOf(*manifold.getBody1());
        // Bullet may list the two bodies in either order, so they are ordered by id to give a pair
        // the same key at every step. With a.id = 7 and b.id = 3, b comes first and the key holds
        // 3 in its upper 32 bits and 7 in its lower.
        const bool aFirst = a.id < b.id;
        ContactPair pair;
        pair.first = aFirst ? a.index : b.index;
        pair.second = aFirst ? b.index : a.index;
        pair.key = (static_cast<std::uint64_t>(aFirst ? a.id : b.id) << 32) |
                   static_cast<std::uint32_t>(aFirst ? b.id : a.id);
        pair.trigger = a.trigger || b.trigger;
        ContactSet set;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A manifold can hold points whose surfaces are still apart; only those at zero or
            // negative distance count as touching.
            if (point.getDistance() > 0.0f) {
                continue;
            }
            // Bullet's normal points from body 1 toward body 0.
            const btVector3 normal = aFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            ContactPoint& contact = set.points[static_cast<std::size_t>(set.count++)];
            contact.point =
                ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = ToGlm(normal);
            contact.separation = point.getDistance();
        }
        // Overlapping bounds alone are no contact: without a touching point the pair is left out,
        // and so gets an Exit if it touched in the last step.
        if (set.count == 0) {
            continue;
        }
        if (!pair.trigger) {
            pair.contacts = static_cast<int>(contactSets_.size());
            contactSets_.push_back(set);
        }
        current_.push_back(pair);
    }
    std::sort(current_.begin(), current_.end(),
              [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });
}

// Walks the two lists side by side, which works only because both are sorted by key. With previous
// keys 1 and 2 and current keys 2 and 3, pair 1 gets Exit, pair 2 Stay and pair 3 Enter. While
// delivering_ is set, Forget only queues a slot, so listeners may destroy colliders without
// changing the lists being walked.
void PhysicsScene::DeliverContacts() {
    delivering_ = true;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            Deliver(previous_[i], previous_[i].trigger, Phase::Exit, false);
            ++i;
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            Deliver(current_[j], current_[j].trigger, Phase::Enter, true);
            ++j;
        } else {
            if (previous_[i].trigger == current_[j].trigger) {
                Deliver(current_[j], current_[j].trigger, Phase::Stay, true);
            } else {
                // A collider turned into or out of a trigger: the old kind of contact ends.
                Deliver(previous_[i], previous_[i].trigger, Phase::Exit, false);
                Deliver(current_[j], current_[j].trigger, Phase::Enter, true);
            }
            ++i;
            ++j;
        }
    }
    delivering_ = false;
    // The swap has to precede FreeForgotten, which removes the pairs of forgotten bodies from
    // previous_, the list the next step compares with.
    std::swap(previous_, current_);
    FreeForgotten();
}

// Exits pass withContacts as false: a previous pair's index refers to a contactSets_ that has
// since been refilled.
void PhysicsScene::Deliver(const ContactPair& pair, bool trigger, Phase phase, bool withContacts) {
    const ContactSet* contacts = withContacts && pair.contacts >= 0
                                     ? &contactSets_[static_cast<std::size_t>(pair.contacts)]
                                     : nullptr;
    DeliverTo(pair.first, pair.second, trigger, phase, contacts, false);
    DeliverTo(pair.second, pair.first, trigger, phase, contacts, true);
}

void PhysicsScene::DeliverTo(int receiver, int other, bool trigger, Phase phase,
                             const ContactSet* contacts, bool flip) {
    // These pointers outlive the callbacks below: bodies are separate heap objects, so growth of
    // bodies_ does not move them, and no slot is freed during a delivery.
    PhysicsBody* own = bodies_[static_cast<std::size_t>(receiver)].get();
    const PhysicsBody* partner = bodies_[static_cast<std::size_t>(other)].get();
    // Only colliders still in the world hear about their contacts.
    if (!own || !own->collider || own->listIndex < 0 || !partner || !partner->collider) {
        return;
    }
    Collider& otherCollider = *partner->collider;
    Collision collision;
    if (!trigger) {
        collision.collider = &otherCollider;
        if (contacts) {
            collision.contactCount = contacts->count;
            for (int k = 0; k < contacts->count; ++k) {
                ContactPoint point = contacts->points[static_cast<std::size_t>(k)];
                // The stored normal points toward the first body; turning it for the second makes
                // it point toward the receiver on both sides.
                if (flip) {
                    point.normal = -point.normal;
                }
                collision.contacts[static_cast<std::size_t>(k)] = point;
            }
        }
    }
    GameObject& object = own->collider->gameObject();
    // Read before any listener runs, because one that disables this collider makes Leave set
    // own->rigidbody to null.
    Rigidbody* rigidbody = own->rigidbody;
    DeliverToObject(object, own->listeners, otherCollider, trigger, phase, collision);
    // The body's object hears about the contacts of the colliders on its children too.
    if (rigidbody && &rigidbody->gameObject() != &object) {
        DeliverToObject(rigidbody->gameObject(), own->bodyListeners, otherCollider, trigger, phase,
                        collision);
    }
}

// Keeps the list of listeners until the object or its component version differs, so the
// dynamic_cast over all components is not repeated for every contact.
void PhysicsScene::FindListeners(const GameObject& object, ObjectListeners& listeners) {
    if (listeners.object == &object && listeners.componentsVersion == object.componentsVersion()) {
        return;
    }
    listeners.object = &object;
    listeners.componentsVersion = object.componentsVersion();
    listeners.found.clear();
    for (const auto& component : object.components()) {
        if (auto* listener = dynamic_cast<PhysicsListener*>(component.get())) {
            listeners.found.emplace_back(component.get(), listener);
        }
    }
}

void PhysicsScene::DeliverToObject(GameObject& object, ObjectListeners& listeners, Collider& other,
                                   bool trigger, Phase phase, const Collision& collision) {
    FindListeners(object, listeners);
    // Indexes: a listener may add components, which come after it (nothing is removed before
    // the end of the frame) and hear this contact too.
    for (std::size_t k = 0; k < listeners.found.size(); ++k) {
        Component& component = *listeners.found[k].first;
        PhysicsListener* listener = listeners.found[k].second;
        if (!component.isActiveAndEnabled()) {
            continue;
        }
        // An exception is logged and goes no further, so the remaining listeners and pairs are
        // still served and delivering_ is reset at the end.
        try {
            switch (phase) {
                case Phase::Enter:
                    trigger ? listener->OnTriggerEnter(other)
                            : listener->OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    trigger ? listener->OnTriggerStay(other) : listener->OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    trigger ? listener->OnTriggerExit(other) : listener->OnCollisionExit(collision);
                    break;
            }
        } catch (const std::exception& error) {
            LogError("{} of {} on '{}' failed: {}", CallbackName(trigger, static_cast<int>(phase)),
                     ReadableTypeName(typeid(component)), object.name(), error.what());
        } catch (...) {
            LogError("{} of {} on '{}' failed: an exception of unknown type",
                     CallbackName(trigger, static_cast<int>(phase)),
                     ReadableTypeName(typeid(component)), object.name());
        }
        // Picks up components added by the callback before the loop tests the size again.
        FindListeners(object, listeners);
    }
}

// Called by Forget once the collider has left the world but while its body still points to it, so
// that the partners can be handed the collider in their Exit. The forgotten side hears nothing.
// delivering_ protects the walk here too: a collider destroyed by one of these messages is queued
// and freed at the end.
void PhysicsScene::EndContactsOf(int index) {
    delivering_ = true;
    for (std::size_t i = 0; i < previous_.size(); ++i) {
        const ContactPair& pair = previous_[i];
        if (pair.first == index || pair.second == index) {
            const int other = pair.first == index ? pair.second : pair.first;
            DeliverTo(other, index, pair.trigger, Phase::Exit, nullptr, false);
        }
    }
    delivering_ = false;
    std::erase_if(previous_, [index](const ContactPair& pair) {
        return pair.first == index || pair.second == index;
    });
    FreeForgotten();
}

void PhysicsScene::FreeForgotten() {
    // Their exits cannot be told any more: the pair lists were being walked when they went.
    for (std::size_t i = 0; i < forgottenWhileDelivering_.size(); ++i) {
        const int index = forgottenWhileDelivering_[i];
        // Pairs go before the slot does: a freed index can be given to a new collider, which would
        // then receive the old one's contacts.
        std::erase_if(previous_, [index](const ContactPair& pair) {
            return pair.first == index || pair.second == index;
        });
        FreeBody(index);
    }
    forgottenWhileDelivering_.clear();
}

}  // namespace engine
