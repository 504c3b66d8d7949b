// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <charconv>
#include <cstdint>

// What the seeded runs (the fault hunt, the design-file fuzz) share: their bounds from the
// environment and numbers in their messages.

// The unsigned number in the environment variable `name`, else `fallback`.
inline std::uint32_t envOr(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const uint value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Numbers in messages, locale-free.
template <class T> QString str(T value) {
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return ec == std::errc{} ? QString::fromLatin1(buf.data(), end - buf.data()) : QString();
}
