#include "engine/ui/RecalculateStatistics.h"

namespace orvex::engine {

// Placeholder until the recalculation lands.
bool RecalculateStatistics() { return true; }

}  // namespace orvex::engine
