#pragma once

#include "integer.h"
#include "point.h"
#include "result.h"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QLineEdit;

// How the Large Curves window writes and reads numbers: decimal, or hex with
// 0x so that a copied number reads back as the same number.
class NumberText
{
    Q_DECLARE_TR_FUNCTIONS(NumberText)

public:
    static QString format(const bigcurve::Integer &value, bigcurve::NumberBase base);
    // A number typed in decimal or 0x-hex, surrounding spaces ignored.
    static bigcurve::Result<bigcurve::Integer> parse(const QString &text);
    // The error as the window says it, translated.
    static QString errorText(const bigcurve::Error &error);
    // "%1: message" for the field the error is about.
    static QString errorText(const QString &field, const bigcurve::Error &error);
    // "1 inversion and 13 field multiplications".
    static QString costText(const bigcurve::OpCount &count);
    // The longest of them: a multiple on the largest curve, for the room a cost line keeps.
    static QString longestCostText();
    // The message as red rich text, the program's way of showing a refusal;
    // green for a check that passed.
    static QString redText(const QString &message);
    static QString greenText(const QString &message);
};

// The numbers shown in read-only fields, kept as numbers so that a change of
// base redraws them; typed fields that hold a valid number are rewritten too.
class NumberFields
{
    Q_DECLARE_TR_FUNCTIONS(NumberFields)

public:
    void setBase(bigcurve::NumberBase base);
    bigcurve::NumberBase base() const { return m_base; }

    void addInput(QLineEdit *edit);
    void show(QLineEdit *edit, const bigcurve::Integer &value);
    void showText(QLineEdit *edit, const QString &text);
    // x and y, or "O, the point at infinity" in the x field.
    void showPoint(QLineEdit *x, QLineEdit *y, const bigcurve::Point &P);
    void clear(QLineEdit *edit);
    // Writes a value into a typed field in the current base.
    void fill(QLineEdit *edit, const bigcurve::Integer &value) const;

private:
    bigcurve::NumberBase m_base = bigcurve::NumberBase::Decimal;
    std::map<QLineEdit *, bigcurve::Integer> m_shown;
    std::vector<QLineEdit *> m_inputs;
};
