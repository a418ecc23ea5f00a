#include "engine/recalc/RecordStats.h"
// The table lives in the header (constexpr); this unit checks it once.
namespace orvex::engine {
static_assert(
    [] {
        for (std::size_t i = 0; i < kRecordStats.size(); ++i)
            if (kRecordStats[i].code != static_cast<int>(i)) return false;
        return true;
    }(),
    "RecordStatType codes must equal their row");
}  // namespace orvex::engine
