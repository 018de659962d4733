// The two logs in the installation's root. Any thread may write to them, under any lock; a line that cannot be written
// is lost without notice.
#pragma once

#include <string_view>

namespace velmarion {

constexpr std::string_view ErrorLogName = "!!!error.txt";
constexpr std::string_view ProduceLogName = "!produce.txt";

// Failures of start-up and configuration.
void WriteErrorLog(std::string_view text) noexcept;
// Failures of requests, pages, the upgrader and the background threads.
void WriteProduceLog(std::string_view text) noexcept;

}  // namespace velmarion
