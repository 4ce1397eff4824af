#pragma once

#include <QString>
#include <stdexcept>

// Why a backup could not be written or restored: the message number shown to the user
// ("0104", "0479", ...) and the engine's own text.
class EBackup : public std::runtime_error {
public:
    EBackup(const QString& codigo, const QString& texto)
        : std::runtime_error(texto.toStdString()), m_Codigo(codigo), m_Texto(texto) {}
    const QString& Codigo() const { return m_Codigo; }
    const QString& Texto() const { return m_Texto; }

private:
    QString m_Codigo;
    QString m_Texto;
};
