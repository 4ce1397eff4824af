#pragma once

#include "TNegocio.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One received identification-key occurrence file: its row of SFGTBG19_RESPONSAVEL_HMLGO, keyed
// by the file's identification (the header's text). Its companies (TEmpresaHmlgo) and workers
// (TEmpregadoHmlgo) go with it when it is deleted.
//
// Every operation answers success; a database failure sets CodigoErro "0144". Statements run in
// the access object's transaction when one is active.
class TResponsavelHmlgo : public TNegocio {
public:
    struct TLinha {
        QString identificador;
        int tipoInscricao = 0;
        qint64 inscricao = 0;
        QString razaoSocial;
        QDateTime retorno; // when the file was received
        int estado = 0;    // 0 without power of attorney, 1 accepted, 2 rejected
        QString codigoMensagem;
        QString mensagem;
    };

    explicit TResponsavelHmlgo(TDBUtils* banco = nullptr);
    ~TResponsavelHmlgo() override;

    bool Incluir(const TLinha& linha);
    // Deletes the file stored under the identification, its companies and workers.
    bool Excluir(const QString& identificador);
    // Loads every stored file, the latest received first; false when none (or on a failure).
    bool Listar();

    // The current row.
    const TLinha& Linha() const { return m_Linha; }

protected:
    void Limpar() override { m_Linha = {}; }
    void LiberarAgregados() override {}
    void CarregarRegistro() override;

private:
    TLinha m_Linha;
};
