#pragma once

#include "TComandoCli.h"

#include <cstddef>

// "carregar-retorno --modo N ARQUIVO [--json]": loads a file the bank returned, given by its
// path. The modes are those of receiving: 4 processed guides, 2 balance file (its accounts,
// balances and pending name changes; the accounts of bonds already sent are held back), 3
// identification-key occurrences (stored at once, replacing an earlier load of the same file).
// Validated guides
// take "--guias-validadas ARQUIVO" (with or without --modo 4). The file is checked and, when
// clean, its guides are stored, the protocol of the sent file stamped as returned and the bonds
// moved from sent to processed, all at once, with a progress bar on the error output. A refused
// file stores nothing and its inconsistencies are listed. A rejected-resend notice (it comes as
// processed guides, --modo 4) has its rejections recorded and listed. Code 0 when stored, 1 refused or
// interrupted, 2 wrong usage.
class TComandoCarregarRetorno : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("carregar-retorno"); }
    QString Descricao() const override {
        return QStringLiteral("carrega um arquivo devolvido pelo banco (--modo 4 guias processadas, --modo 2 saldo, "
                              "--modo 3 ocorrência chave de identificação)");
    }
    QString Uso() const override {
        return QStringLiteral("  zorv-cli carregar-retorno --modo 4 ARQUIVO            guias processadas\n"
                              "  zorv-cli carregar-retorno --modo 2 ARQUIVO            saldo rescisório\n"
                              "  zorv-cli carregar-retorno --guias-validadas ARQUIVO   guias validadas\n"
                              "  zorv-cli carregar-retorno --modo 3 ARQUIVO            ocorrência chave de "
                              "identificação\n");
    }
    int Executar(TContextoCli& contexto) override;

    // The outcome line of a balance load.
    static QString TextoSaldoCarregado(int contas, int vinculos, int alteracoes, size_t retidas);

private:
    int CarregarSaldo(TContextoCli& contexto, const QString& caminho);
    int CarregarChaves(TContextoCli& contexto, const QString& caminho);
};
