#pragma once

#include "TNegocio.h"

#include <QString>
#include <QtGlobal>

// One company of a received identification-key occurrence file: its row of
// SFGTBG20_EMPRESA_HMLGO, keyed by the file's identification and the company record's line
// (its sequence number). Its workers go with it when it is deleted.
//
// Every operation answers success; a database failure sets CodigoErro "0144". Statements run in
// the access object's transaction when one is active.
class TEmpresaHmlgo : public TNegocio {
public:
    struct TLinha {
        QString identificador;
        int linhaEmpresa = 0;
        qint64 identificadorGuia = 0;
        qint64 estabelecimento = 0;
        int tipoInscricao = 0;
        qint64 inscricao = 0;
        QString razaoSocial;
        QString codigoMensagem;
        QString mensagem;
    };

    explicit TEmpresaHmlgo(TDBUtils* banco = nullptr);
    ~TEmpresaHmlgo() override;

    bool Incluir(const TLinha& linha);
    // Deletes one company of a file, and its workers.
    bool Excluir(const QString& identificador, int linhaEmpresa);
    // Loads the companies of a file in line order; false when none (or on a failure).
    bool Listar(const QString& identificador);

    // The current row.
    const TLinha& Linha() const { return m_Linha; }

protected:
    void Limpar() override { m_Linha = {}; }
    void LiberarAgregados() override {}
    void CarregarRegistro() override;

private:
    TLinha m_Linha;
};
