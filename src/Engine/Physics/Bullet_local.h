#pragma once
// Private to the physics module: the one place that includes Bullet. GCC reports a false
// "may be used uninitialized" inside btBoxShape::getPlane once its virtual functions are
// emitted here (for ResizableBox), system header or not; clang has no such warning.

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <btBulletCollisionCommon.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
