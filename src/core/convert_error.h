// The error that the KML walk raises for text it cannot convert (a bad character reference,
// a bad time zone, an element whose text is not plain text). ParseKml turns it into result 1
// (TParseStatus::NotXml) and keeps its message as the result's detail.
#pragma once

#include <QString>

#include <exception>

class EConvertError : public std::exception {
public:
    explicit EConvertError(QString message) : m_message(std::move(message)) {}
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return "EConvertError"; }

private:
    QString m_message;
};
