// SPDX-License-Identifier: MIT

#include "window/readout_labels.hpp"

#include "ui_mavek.h"

std::array<QLabel*, readouts::readoutCount> readoutLabels(const Ui::TForm1& form) {
    return {form.Label1,  form.Label2,  form.Label3,  form.Label4,  form.Label5,
            form.Label6,  form.Label7,  form.Label8,  form.Label9,  form.Label10,
            form.Label11, form.Label12, form.Label13, form.Label14, form.Label15,
            form.Label16, form.Label17, form.Label18, form.Label19, form.Label20,
            form.Label21, form.Label22, form.Label23, form.Label24, form.Label25};
}
