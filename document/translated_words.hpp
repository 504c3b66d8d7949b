// SPDX-License-Identifier: MIT

#pragma once

#include "readouts/build_sheet_texts.hpp"
#include "readouts/readout_descriptions.hpp"
#include "readouts/readout_words.hpp"
#include "readouts/winding_plan.hpp"

// The readouts' and the build sheet's words in the language of the installed translators.
readouts::ReadoutWords translatedReadoutWords();
readouts::SheetWords translatedSheetWords();
readouts::ReadoutDescriptions translatedReadoutDescriptions();
readouts::PlanWords translatedPlanWords();
