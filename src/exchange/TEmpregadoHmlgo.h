#pragma once

#include "TNegocio.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// One worker movement of a received identification-key occurrence file: its row of
// SFGTBG21_EMPREGADO_HMLGO, under the file's identification and its company's line, with the
// identification key the bank gave (empty for a rejected movement).
//
// Every operation answers success; a database failure sets CodigoErro "0144". Statements run in
// the access object's transaction when one is active.
class TEmpregadoHmlgo : public TNegocio {
public:
    struct TLinha {
        QString identificador;
        qint64 identificadorGuia = 0;
        qint64 estabelecimento = 0;
        int linhaEmpresa = 0;
        int linhaEmpregado = 0;
        qint64 pis = 0;
        QDate admissao;
        int categoria = 0;
        qint64 codigoTrabalhador = 0; // the worker's code at the bank
        QString nome;
        QString codigoMovimentacao;
        QDate dataMovimentacao;
        QString codigoSaque;
        QString chave;
        QDate validadeGuia;
        QString baseDados;
        QString codigoMensagem;
        QString mensagem;
    };

    explicit TEmpregadoHmlgo(TDBUtils* banco = nullptr);
    ~TEmpregadoHmlgo() override;

    bool Incluir(const TLinha& linha);
    // Loads the workers of one company of a file in line order; false when none.
    bool ListarPorEmpresa(const QString& identificador, int linhaEmpresa);
    // Loads every worker line of a PIS, of any file; false when none.
    bool ListarPorPIS(qint64 pis);

    // The current row.
    const TLinha& Linha() const { return m_Linha; }

protected:
    void Limpar() override { m_Linha = {}; }
    void LiberarAgregados() override {}
    void CarregarRegistro() override;

private:
    bool Listar(const QString& condicao, const TParametros& parametros);

    TLinha m_Linha;
};
