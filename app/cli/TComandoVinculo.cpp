/*
 * Carries out the four operations of the "vinculo" command on one bond. Executar checks the
 * operation word and reads the fields: only the key fields for mostrar and excluir, all fields
 * otherwise. For every operation but incluir it requires the full key and a valid admission date
 * before opening a session. Incluir builds a new bond from the fields. The other operations first
 * load the bond by its key through Carregar, then show it, delete it, or apply the fields and save
 * it. Each save or delete result goes through TResultadoCli to become the exit code.
 */
#include "TComandoVinculo.h"

#include "TCadastroTrabalhador.h"
#include "TCamposCli.h"
#include "TCamposVinculoCli.h"
#include "TResultadoCli.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"
#include "TTrabalhador.h"
#include "TUtilitarios.h"
#include "TVinculo.h"

// The field list comes from TCamposVinculoCli::Campos joined with ", ", so the help text follows
// that list.
QString TComandoVinculo::Uso() const {
    return QStringLiteral(
               "  vinculo mostrar tipo=1|2 inscricao=N pis=N categoria=N admissao=dd/mm/aaaa [--json]\n"
               "  vinculo incluir campo=valor...\n"
               "  vinculo alterar tipo=... inscricao=... pis=... categoria=... admissao=... "
               "campo=valor...\n"
               "  vinculo excluir tipo=... inscricao=... pis=... categoria=... admissao=...\n"
               "Campos: %1\n"
               "  (datas dd/mm/aaaa, valores com ',' ou '.'; somente leitura: estadoMovimento, "
               "inconsistente, origemSaldo)\n")
        .arg(TCamposVinculoCli::Campos().join(QStringLiteral(", ")));
}

bool TComandoVinculo::Carregar(TContextoCli& contexto, TCamposCli& campos, TTrabalhador& trabalhador) {
    if (!trabalhador.ConsultarVinculoTrabalhador(TCamposVinculoCli::Chave(campos))) {
        contexto.erro << "Vínculo não encontrado.\n";
        return false;
    }
    return true;
}

int TComandoVinculo::Executar(TContextoCli& contexto) {
    if (contexto.argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Informe a operação."));
    const QString operacao = contexto.argumentos.first();
    // mostrar and excluir accept only the key fields, so an extra field such as nome= on excluir
    // is refused by TCamposCli::Ler.
    const bool soChave = operacao == QLatin1String("mostrar") || operacao == QLatin1String("excluir");
    const bool incluir = operacao == QLatin1String("incluir");
    if (!soChave && !incluir && operacao != QLatin1String("alterar"))
        return ErroUso(contexto, QStringLiteral("Operação desconhecida: %1").arg(operacao));

    QString erro;
    auto campos =
        TCamposCli::Ler(contexto.argumentos.mid(1),
                        soChave ? TCamposVinculoCli::CamposChave() : TCamposVinculoCli::Campos(), erro);
    if (!campos)
        return ErroUso(contexto, erro);
    if (!incluir) {
        for (const QString& campo : TCamposVinculoCli::CamposChave())
            if (!campos->Possui(campo))
                return ErroUso(contexto, QStringLiteral("Informe o campo %1.").arg(campo));
        const TChaveVinculo chave = TCamposVinculoCli::Chave(*campos);
        // The date is tested only when no field error is pending, so a bad pis is reported by the
        // check below instead of a follow-on date message.
        if (campos->Erro().isEmpty() && !TDataHora::EhData(chave.admissao))
            return ErroUso(contexto,
                           QStringLiteral("Data inválida em admissao: %1").arg(campos->Texto("admissao")));
    }
    if (!campos->Erro().isEmpty())
        return ErroUso(contexto, campos->Erro());

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    // Inclusion comes before Carregar because the new bond has no register entry to load.
    if (incluir)
        return Incluir(contexto, *campos);

    TTrabalhador trabalhador;
    if (!Carregar(contexto, *campos, trabalhador))
        return 1;
    // The controller is made here but used only by excluir and alterar; mostrar returns before
    // using it.
    TCadastroTrabalhador cadastro(TUtilitarios::Instancia());
    if (operacao == QLatin1String("mostrar")) {
        TSaidaCli::Objeto(contexto, TCamposVinculoCli::Json(trabalhador), TCamposVinculoCli::CamposSaida());
        return 0;
    }
    if (operacao == QLatin1String("excluir"))
        return TResultadoCli::Codigo(contexto, cadastro.Excluir(trabalhador));

    // Field conversion errors are usage errors; a refusal from Aplicar instead writes its text and
    // answers 1.
    const QString recusa = TCamposVinculoCli::Aplicar(*campos, trabalhador);
    if (!campos->Erro().isEmpty())
        return ErroUso(contexto, campos->Erro());
    if (!recusa.isEmpty()) {
        contexto.erro << recusa << '\n';
        return 1;
    }
    // The second argument is false here and true in Incluir, which is the only difference between
    // the two saves.
    return TResultadoCli::Codigo(contexto, cadastro.Salvar(trabalhador, false));
}

int TComandoVinculo::Incluir(TContextoCli& contexto, TCamposCli& campos) {
    TTrabalhador trabalhador;
    // The termination record is made before the key is known, so that it starts empty instead
    // of being read from the register.
    trabalhador.Vinculo().Rescisao();
    // Aplicar fills the key and the other fields from the command line onto the empty bond.
    const QString recusa = TCamposVinculoCli::Aplicar(campos, trabalhador);
    if (!campos.Erro().isEmpty())
        return ErroUso(contexto, campos.Erro());
    if (!recusa.isEmpty()) {
        contexto.erro << recusa << '\n';
        return 1;
    }
    TCadastroTrabalhador cadastro(TUtilitarios::Instancia());
    return TResultadoCli::Codigo(contexto, cadastro.Salvar(trabalhador, true));
}
