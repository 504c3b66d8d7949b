// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/core_rating.hpp"

#include <QString>

// What a limit of the optimiser is called in a sentence ("the heating"), in the language of the
// installed translators; empty for none.
QString limitWords(optimiser::Limit limit);
