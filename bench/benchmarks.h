// The groups of benchmarks. Each prints its rows of the table, and throws when its work fails.
#pragma once

namespace bench {

void measureGenerator();
void measureCodec();
void measureAgent();
void measureInstructions();
void measureWaits();

} // namespace bench
