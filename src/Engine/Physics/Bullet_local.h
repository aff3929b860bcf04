#pragma once
// Private to the physics module: the one place that includes Bullet. GCC reports a false
// "may be used uninitialized" inside btBoxShape::getPlane once its virtual functions are
// emitted here (for ResizableBox), system header or not.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <btBulletCollisionCommon.h>
#pragma GCC diagnostic pop
