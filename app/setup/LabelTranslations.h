#pragma once
// The translations of the user interface's labels: the language settings and
// the dictionary loaded from the database, and the editing of one label's
// texts from its right-click menu, which only a logged-in administrator may
// use.

#include "foundation/qelPoint.h"
#include "foundation/qelString.h"

class qelComponent;
class qelDictionary;

// Installs the loader of the language settings and the label editor into
// the framework's translation service (at start-up).
void installLabelTranslations();

// Reads the language settings and fills the dictionary; without a database
// nothing happens and the next translation tries again.
void loadLanguageSettings();
void loadLabelDictionary();
// The stored language texts of the label key, each under its language name.
void loadLabelTranslations(const qelString& key, qelDictionary& values);
// Writes the language texts of the label key and its translation in the
// current language; 1 when written.
int saveLabelTranslations(const qelString& key, const qelDictionary& values);
// Makes text (trimmed, not empty) the translation of the label.
void setLabelTranslation(const qelString& label, const qelString& text);
// Gives the label its own text again.
void resetLabelTranslation(const qelString& label);
// The right-click editor: refused (0, no menu) unless an administrator is
// logged in; 1 when a translation changed.
int editLabelTranslationAsAdministrator(qelComponent* parent, const qelPoint& screenPosition, const qelString& label,
                                        int showMenu);
