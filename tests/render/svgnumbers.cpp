/*
 * Scans every start element's attributes and collects those whose space-separated tokens are not
 * plain decimal numbers with an optional "cm" suffix. Colour, font, line-cap, namespace and
 * version attributes are skipped. Path commands and percent signs are removed before the check.
 */
#include "svgnumbers.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

QString notPlainNumbers(const QByteArray& svg) {
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(cm)?$"));
    QString out;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            const QStringView name = a.name();
            if (name == u"fill" || name == u"stroke" || name == u"font-family" ||
                name == u"stroke-linecap" || name == u"xmlns" || name == u"version")
                continue;
            QString value = a.value().toString();
            if (name == u"d")
                value.remove(QLatin1Char('M')).remove(QLatin1Char('A'));
            if (name == u"width" || name == u"height")
                value.remove(QLatin1Char('%'));
            for (const QString& number : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool ok = false;
                QString(number).remove(QStringLiteral("cm")).toDouble(&ok);
                // A token must both match the pattern and parse once "cm" is removed. The whole
                // attribute is appended once for each failing token, so one attribute can appear
                // more than once.
                if (!plain.match(number).hasMatch() || !ok)
                    out += QStringLiteral("%1=\"%2\" ").arg(name, a.value());
            }
        }
    }
    return out;
}
