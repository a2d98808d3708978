#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <set>

// Words of two letters or more, in lower case: one-letter names (M, E, e, ν) and symbols are
// the same in every language.
inline std::set<QString> words(const QStringList& texts) {
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    std::set<QString> found;
    for (const QString& text : texts) {
        for (const QString& word : text.split(nonLetters, Qt::SkipEmptyParts)) {
            if (word.size() > 1)
                found.insert(word.toLower());
        }
    }
    return found;
}

// The words of `texts` that are German, from `german`, and not also English.
inline QStringList germanLeft(const QStringList& texts, const std::set<QString>& german) {
    // "virt." abbreviates both "virtuell" and "virtual"; names, keys and file types are no
    // one's.
    static const std::set<QString> shared{"animation", "planet", "ellipse", "position", "in",
                                          "sin",       "virt",   "kepler",  "png",      "svg",
                                          "standard",  "link",   "qr",      "code",     "tab",
                                          "text",      "version"};
    QStringList left;
    for (const QString& word : words(texts)) {
        if (german.count(word) && !shared.count(word))
            left << word;
    }
    return left;
}
