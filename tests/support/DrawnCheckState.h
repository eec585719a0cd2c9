#pragma once
// The state a check box is drawn in: "on", "off" or "partly". Qt keeps drawing a box that once showed the
// partial state as partly ticked in some cases where it reports itself ticked; what a person sees is the
// drawing, so tests read the style option the box paints with.
#include <QCheckBox>
#include <QStyleOptionButton>

namespace testsupport {

inline QString drawnCheckState(const QCheckBox* box) {
    struct Drawn : QCheckBox {
        static QStyle::State State(const QCheckBox* box) {
            QStyleOptionButton option;
            (box->*(&Drawn::initStyleOption))(&option);
            return option.state;
        }
    };
    const QStyle::State state = Drawn::State(box);
    return state & QStyle::State_NoChange ? QStringLiteral("partly")
           : state & QStyle::State_On     ? QStringLiteral("on")
                                          : QStringLiteral("off");
}

} // namespace testsupport
