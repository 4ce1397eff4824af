/*
 * Shows or saves the responsible party. Fields are parsed by TCamposCli before a session opens;
 * "mostrar" receives an empty list of allowed fields. The registered party is then read. "mostrar"
 * prints it, while "gravar" applies the fields and saves through TCadastroResponsavel, with the
 * last argument set when none is registered yet. A read failure returns through
 * TResultadoCli::FalhaLeitura with the entry's prefix.
 */
#include "TComandoResponsavel.h"

#include "TCadastroResponsavel.h"
#include "TCamposCli.h"
#include "TCamposResponsavelCli.h"
#include "TResponsavel.h"
#include "TResultadoCli.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"
#include "TUtilitarios.h"

QString TComandoResponsavel::Uso() const {
    return QStringLiteral("  responsavel mostrar [--json]\n"
                          "  responsavel gravar campo=valor...\n"
                          "Campos: %1 (somente leitura: estado)\n")
        .arg(TCamposResponsavelCli::Campos().join(QStringLiteral(", ")));
}

int TComandoResponsavel::Executar(TContextoCli& contexto) {
    if (contexto.argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Informe a operação."));
    const QString operacao = contexto.argumentos.first();
    // Any operation other than "mostrar" and "gravar" is a usage error.
    const bool mostrar = operacao == QLatin1String("mostrar");
    if (!mostrar && operacao != QLatin1String("gravar"))
        return ErroUso(contexto, QStringLiteral("Operação desconhecida: %1").arg(operacao));
    QString erro;
    auto campos = TCamposCli::Ler(contexto.argumentos.mid(1),
                                  mostrar ? QStringList() : TCamposResponsavelCli::Campos(), erro);
    if (!campos)
        return ErroUso(contexto, erro);
    // The value is discarded; the call is made so that a non-integer "tipo" shows up in Erro() and
    // is refused before the database opens.
    campos->Inteiro(QStringLiteral("tipo"));
    if (!campos->Erro().isEmpty())
        return ErroUso(contexto, campos->Erro());

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TResponsavel responsavel;
    if (!responsavel.ConsultarResponsavel())
        return TResultadoCli::FalhaLeitura(TCadastroResponsavel::Prefixo, responsavel.CodigoErro());
    const bool registrado = responsavel.Quantidade() > 0;
    if (mostrar) {
        // "mostrar" returns 1 with a message when no party is registered.
        if (!registrado) {
            contexto.erro << "Responsável não cadastrado.\n";
            return 1;
        }
        TSaidaCli::Objeto(contexto, TCamposResponsavelCli::Json(responsavel),
                          TCamposResponsavelCli::CamposSaida());
        return 0;
    }
    TCamposResponsavelCli::Aplicar(*campos, responsavel);
    TCadastroResponsavel cadastro(TUtilitarios::Instancia());
    // TResultadoCli::Codigo turns the save result into the exit code.
    return TResultadoCli::Codigo(contexto, cadastro.Salvar(responsavel, !registrado));
}
