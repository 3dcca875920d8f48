// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "framework/AppContext.h"
#include "framework/Navigator.h"
#include "services/Platform.h"
#include "services/RandomSource.h"


void startProgram(AppContext& app)
{
    app.strings.removeSettingsLeftovers();
    // The seven frame texts and the language of number words, from one
    // reading of the language file.
    const QStringList texts = app.strings.getStrings({msg::ExitQuestion, msg::RightLabel, msg::WrongLabel,
                                                      msg::InformationMenu, msg::ResetMenu, msg::NextButton,
                                                      msg::ExitMenu, msg::NumberWordsLanguage});
    // The designed texts stand in for any the language file leaves blank.
    const FrameTexts design = FrameTexts::designed();
    const auto text = [&texts](int i, const QString& designText) {
        // The index is the position in the list asked for above: 0 is the exit question, 7 the
        // number words' language. A text blank after trimming takes the design's; any other is
        // kept untrimmed.
        return texts.value(i).trimmed().isEmpty() ? designText : texts.value(i);
    };
    FrameTexts& f = app.state.frameTexts;
    f.exitQuestion = text(0, design.exitQuestion);
    f.rightLabel = text(1, design.rightLabel);
    f.wrongLabel = text(2, design.wrongLabel);
    f.informationMenu = text(3, design.informationMenu);
    f.resetMenu = text(4, design.resetMenu);
    f.nextButton = text(5, design.nextButton);
    f.exitMenu = text(6, design.exitMenu);
    app.random.reseedFromClock();
    // Only a name LanguageFiles recognises changes the language of number words; otherwise the
    // state keeps its value.
    if (const auto words = LanguageFiles::wordsLanguageNamed(texts.value(7)))
        app.state.numberWordsLanguage = *words;
    app.state.soundsOn = true;
    app.state.largeText = app.strings.readLargeText();
    app.state.voiceOn = app.strings.readVoice();
    app.state.maxNumber = 999;
    // The start screen opens last, after every setting above is in the state.
    app.navigator.open(QStringLiteral("FormAvvio"));
}

