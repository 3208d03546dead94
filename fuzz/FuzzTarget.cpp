/*
 * Owns the target list.
 */
#include "FuzzTarget.h"

namespace ostrel_fuzz {

std::vector<std::pair<std::string, TargetFunction>>& registeredTargets()
{
    // Local, so static constructors in other files find it built.
    static std::vector<std::pair<std::string, TargetFunction>> targets;
    return targets;
}

} // namespace ostrel_fuzz
