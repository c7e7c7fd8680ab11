#pragma once
// Paints the logo bitmap stretched into a rectangle of the main dialog.
#include "DialogTemplate.h"

#include <string>

class QPainter;
class QRect;
class QWidget;

class LogoPainter {
public:
    void setWindow(QWidget* window) { m_window = window; }
    QWidget* window() const { return m_window; }

    // Loads the bitmap file and copies it whole into dest; nothing when the
    // file cannot be loaded or dest is empty.
    void draw(QPainter& dc, const std::string& fileName, const QRect& dest);

    // The logo's place in a client rectangle: from (left + 662, top + 10) to
    // (right - 41, bottom - 503), in pixels of a dialog whose font has the
    // base units 6 x 12 (the font the dialog was laid out with). With other
    // base units the four distances scale with them, so the logo keeps its
    // place beside the form whatever font the system gives the dialog.
    static QRect logoRect(const QRect& client, const kvui::BaseUnits& units = kDesignUnits);
    static constexpr kvui::BaseUnits kDesignUnits{6, 12};

private:
    QWidget* m_window = nullptr;
};
