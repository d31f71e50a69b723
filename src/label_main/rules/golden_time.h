#pragma once

#include "label_core/records/label.h"

namespace label {

bool golden_time_due(const Wytwornia& label);

// Sets its length and raises the threshold of the next one; a management specialist improves both.
void start_golden_time(Wytwornia& label);

}  // namespace label
