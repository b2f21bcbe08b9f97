#include "Unit4.h"

TInformacje* Informacje = nullptr;

TInformacje::TInformacje() : Form(Frame::DialogWithClose, {495, 390}) {
    setWindowTitle(QStringLiteral("Informacje"));
    scaleLayout();
}
