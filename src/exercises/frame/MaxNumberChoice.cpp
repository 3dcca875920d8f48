// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/frame/MaxNumberChoice.h"

#include "framework/Screen.h"
#include "framework/Twips.h"

// The base call places the frame at its design size, clamped to the client area; the body repeats
// that clamp to lay the options out inside it.
MaxNumberChoice::MaxNumberChoice(Screen& screen, Kind kind, std::function<void()> hideDrawing)
    : OptionChoice(screen, QStringLiteral("CorniceNumeroMassimo"),
                   QStringLiteral("Scegli il numero massimo entro il quale lavorare"),
                   // The choice covers the screen; on screens smaller than its
                   // design size it takes the whole client area instead of
                   // running off its edges.
                   twips::rect(0, 0, qMin(11355.0, screen.clientSize().width() * twips::PerPixel),
                               qMin(7890.0, screen.clientSize().height() * twips::PerPixel))),
      kind_(kind), hideDrawing_(std::move(hideDrawing))
{
    const QSize client = screen.clientSize();
    const double w = qMin(11355.0, client.width() * twips::PerPixel);
    const double h = qMin(7890.0, client.height() * twips::PerPixel);
    // Nine options share what is left after 600 twips of side room and 1200 of top and bottom
    // room; a full 11355-twip width gives columns of 3585.
    const double columnWidth = (w - 600) / 3;
    const double rowHeight = (h - 1200) / 3;
    // Option i goes to column i / 3 and row i % 3, so option 4 ("599") sits mid second column.
    for (int i = 0; i < Options; ++i)
        addOption(QStringLiteral("OpzioneNumeroMassimo"), QString::number(maxNumberOf(i)),
                  twips::rect(480 + (i / 3) * columnWidth, 840 + (i % 3) * rowHeight, columnWidth - 120,
                              qMin(735.0, rowHeight - 60)));
}

int MaxNumberChoice::optionOf(int maxNumber)
{
    // For 347, i is 1, but option 1 stands for 299, so the check yields -1.
    const int i = (maxNumber - 199) / 100;
    return i >= 0 && i < Options && maxNumberOf(i) == maxNumber ? i : -1;
}

void MaxNumberChoice::open(int maxNumber)
{
    if (kind_ == Kind::Blocks && hideDrawing_)
        hideDrawing_();
    // Every kind but Full opens at the corner.
    OptionChoice::open(kind_ == Kind::Full ? Cover::Whole : Cover::Corner, optionOf(maxNumber));
}
