#pragma once
// Small bindable classes shared by the container's tests: data assets under a common base and
// a service bound under its interface.

#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNService.h"

namespace Gannet::test {

class TestDatabase : public virtual GNObject {
    GN_TYPE(TestDatabase, GNObject)
};

class ItemsDatabase : public TestDatabase {
    GN_TYPE(ItemsDatabase, TestDatabase)
};

class TagsDatabase : public TestDatabase {
    GN_TYPE(TagsDatabase, TestDatabase)
};

class IEventsService : public virtual IGNService {
    GN_TYPE(IEventsService, IGNService)
};

class EventsService : public IEventsService {
    GN_TYPE(EventsService, IEventsService)
};

}  // namespace Gannet::test
