#pragma once

#include "TRespostaGuiasProcessadas.h"
#include "TRespostaSaldo.h"

#include <QString>
#include <QStringList>

// The bank's side of the transmission channel's mailbox, for rehearsing the whole road offline
// and for the tests: every rescission file the channel accepted (service "GER", a folder of
// CaixaPostal/Enviados) that was not answered yet is answered with its processed guides
// (TRespostaGuiasProcessadas), left in CaixaPostal/Entrada/VSP for the program's next receipt;
// every balance request (service "GES") with its balance file (TRespostaSaldo), left in
// CaixaPostal/Entrada/VSS.
// Written under a hidden name first and then renamed, so the channel never collects half a file.
// What was answered is remembered in CaixaPostal/Simulador, one empty file per protocol.
class TSimuladorBanco {
public:
    // The channel folder (the value "Caminho" of the transmission software).
    explicit TSimuladorBanco(const QString& pastaCanal);

    // How the processed guides are completed (bank, agency, settlement and processing dates).
    TRespostaGuiasProcessadas& Resposta() { return m_Resposta; }
    // How the balance files are written (their date).
    TRespostaSaldo& RespostaSaldo() { return m_RespostaSaldo; }

    // Answers what waits; the names of the files left for the program, in protocol order.
    // Stops at the first file that cannot be read or written, with the reason in Falha().
    QStringList Responder();
    const QString& Falha() const { return m_Falha; }

private:
    QString m_CaixaPostal;
    TRespostaGuiasProcessadas m_Resposta;
    TRespostaSaldo m_RespostaSaldo;
    QString m_Falha;
};
