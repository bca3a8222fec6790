#pragma once
// The value-engineering print layout: a hidden, landscape-page-sized copy of
// the sheet that frmValueEng fills and prints as an image. It is never shown
// and has no handlers of its own.

#include <QImage>

#include "common/controls.h"
#include "common/form.h"
#include "economics/core/value_engineering.h"

class QLabel;

class frmValueEngPr : public Form {
    Q_OBJECT
public:
    frmValueEngPr();
    static QString name() { return QStringLiteral("frmValueEngPr"); }

    QLabel *Label2 = nullptr;
    ControlArray<QLabel> lblTable{QStringLiteral("lblTable")};
    QLabel *txtPlant = nullptr;
    QLabel *txtproj = nullptr;
    QLabel *txtDate = nullptr;
    QLabel *txtAnalyst = nullptr;
    QLabel *Picture1 = nullptr;
    ControlArray<QLabel> txtAlter{QStringLiteral("txtAlter")};
    ControlArray<QLabel> txtFactor{QStringLiteral("txtFactor")};
    ControlArray<QLabel> lblWt{QStringLiteral("lblWt")};
    ControlArray<QLabel> lblRTA{QStringLiteral("lblRTA")};
    ControlArray<QLabel> lblRTB{QStringLiteral("lblRTB")};
    ControlArray<QLabel> lblRTC{QStringLiteral("lblRTC")};
    ControlArray<QLabel> lblRTD{QStringLiteral("lblRTD")};
    ControlArray<QLabel> lblRTE{QStringLiteral("lblRTE")};
    ControlArray<QLabel> lblWtRtA{QStringLiteral("lblWtRtA")};
    ControlArray<QLabel> lblWtRtB{QStringLiteral("lblWtRtB")};
    ControlArray<QLabel> lblWtRtC{QStringLiteral("lblWtRtC")};
    ControlArray<QLabel> lblWtRtD{QStringLiteral("lblWtRtD")};
    ControlArray<QLabel> lblWtRtE{QStringLiteral("lblWtRtE")};
    ControlArray<QLabel> txtComm{QStringLiteral("txtComm")};
    QLabel *txtTotal = nullptr;
    ControlArray<QLabel> txtTotals{QStringLiteral("txtTotals")};
    QLabel *Text8 = nullptr;
    QLabel *lblMsgPanel = nullptr;

    std::array<ControlArray<QLabel> *, valueEngineering::AlternativeCount> ratingCells();
    std::array<ControlArray<QLabel> *, valueEngineering::AlternativeCount> weightedRatingCells();

    // Empties every cell that the sheet is copied into.
    void clearSheet();
};
