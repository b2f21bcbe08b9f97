// The information browser: a list of topics and a fixed encyclopaedic text for each. Opened by
// the main window's "Informacje"; it keeps its state for the whole run.
#pragma once

#include "Form.h"

class TInformacje : public Form {
    Q_OBJECT

public:
    TInformacje();
};

extern TInformacje* Informacje;
