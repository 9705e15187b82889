// The processor family the game was built for, as the compiler says it.
#pragma once

namespace desktop {

#if defined(__arm__) || defined(__aarch64__) || defined(_M_ARM) || defined(_M_ARM64)
inline constexpr bool kArmBuild = true;
#else
inline constexpr bool kArmBuild = false;
#endif

}  // namespace desktop
