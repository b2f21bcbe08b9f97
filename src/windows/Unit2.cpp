/*
 * Sets up the about box: dialog frame, size, title, scaled layout.
 */
#include "Unit2.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : Form(Frame::Dialog, {298, 296}) {
    setWindowTitle(QStringLiteral("O programie"));
    scaleLayout();
}
