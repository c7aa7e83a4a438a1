#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace bramble {

// The languages the game speaks, by their codes: English ("en"), the text
// in the code and the data, first, then one for each catalogue built into
// the game (translations/bramblecap_<code>.ts), in the order of their codes.
QStringList Languages();

// A language as a player of it names it: "English", "Français".
QString LanguageName(const QString& code);

// The language to play in: the player's kept choice if the game has it,
// else the first of the desktop's languages (QLocale::uiLanguages(): the
// LANGUAGE list, then LC_ALL, LC_MESSAGES, LANG) that the game has, else
// English.
QString ChosenLanguage(const QString& kept, const QStringList& desktop = QLocale::system().uiLanguages());

// Plays on in that language, one of Languages(): its catalogue and Qt's own
// words in it (a key's name, a text field's menu) installed, and the
// default locale (dates, numbers) set to it, with the desktop's country
// where the language is spoken there. Qt then tells every window
// (QEvent::LanguageChange), and each says its words again; a line already
// said stays as it was said. False, and nothing changes, for a language the
// game does not have.
bool UseLanguage(const QString& code);

// The language the game plays in now: "en" until another is used.
QString CurrentLanguage();

}  // namespace bramble
