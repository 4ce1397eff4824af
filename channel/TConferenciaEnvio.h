#pragma once

#include <QString>

// The checks of a file handed to the channel for sending: the file itself, its ".VS1" control
// companion and the length of its records.
class TConferenciaEnvio {
public:
    // The record length of a service: "GER" 500, "GES" 67, "GEP" 90; 0 for any other service.
    static int TamanhoRegistro(const QString& servico);

    // Checks the file for the service. 0 when it may be sent (the companion's path is then
    // in Controle()); otherwise the refusal of TResultadoCanal::Envio.
    int Conferir(const QString& arquivo, const QString& servico);

    const QString& Controle() const { return m_Controle; }

private:
    QString m_Controle;
};
