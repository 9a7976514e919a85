// The numbers of the messages that a step leaves behind.
#pragma once

#include "kordelix/user_messages.h"

#include <vector>

namespace test {

using Numbers = std::vector<int>;

Numbers messagesOf(const auto& step) {
    KdMsgHold hold;
    step();
    Numbers numbers;
    for (const KdMsgQueueC::Msg& message : hold.detach())
        numbers.push_back(message.number);
    return numbers;
}

} // namespace test
