/*
 * Runs the "empresa" command. The first argument picks mostrar, incluir, alterar or excluir, and
 * the rest are read as campo=valor pairs, with only tipo and inscricao allowed for mostrar and
 * excluir. The numeric fields are checked before a session opens, so a malformed one is a usage
 * error. Each operation then loads or prepares a TEmpresa, applies the given fields through
 * TCamposEmpresaCli, and hands the company to TCadastroEmpresa. TResultadoCli turns the
 * registration's answer into the exit code.
 */
#include "TComandoEmpresa.h"

#include "TCadastroEmpresa.h"
#include "TCamposCli.h"
#include "TCamposEmpresaCli.h"
#include "TEmpresa.h"
#include "TResultadoCli.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"
#include "TUtilitarios.h"

namespace {
// The key fields, and the whole accepted field list for mostrar and excluir.
const QStringList kChave = {QStringLiteral("tipo"), QStringLiteral("inscricao")};

// The company of the key given in the fields, loaded; false (with the reason written) when it
// is not registered or cannot be read.
bool Carregar(TContextoCli& contexto, TCamposCli& campos, TEmpresa& empresa) {
    const int tipo = static_cast<int>(campos.Inteiro(QStringLiteral("tipo")));
    const qint64 inscricao = campos.Inteiro(QStringLiteral("inscricao"));
    // A failed query is reported through TResultadoCli with the registration prefix. A query that
    // works but finds nothing is told apart by the count below.
    if (!empresa.ConsultarEmpresa(tipo, inscricao)) {
        TResultadoCli::FalhaLeitura(TCadastroEmpresa::Prefixo, empresa.CodigoErro());
        return false;
    }
    if (empresa.Quantidade() == 0) {
        contexto.erro << "Empresa não encontrada.\n";
        return false;
    }
    return true;
}
} // namespace

QString TComandoEmpresa::Uso() const {
    return QStringLiteral("  empresa mostrar tipo=1|2 inscricao=N [--json]\n"
                          "  empresa incluir campo=valor...\n"
                          "  empresa alterar tipo=1|2 inscricao=N campo=valor...\n"
                          "  empresa excluir tipo=1|2 inscricao=N\n"
                          "Campos: %1 (somente leitura: estado)\n")
        .arg(TCamposEmpresaCli::Campos().join(QStringLiteral(", ")));
}

int TComandoEmpresa::Executar(TContextoCli& contexto) {
    if (contexto.argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Informe a operação."));
    const QString operacao = contexto.argumentos.first();
    // soChave selects the key alone as the list of fields Ler accepts.
    const bool soChave = operacao == QLatin1String("mostrar") || operacao == QLatin1String("excluir");
    const bool conhecida =
        soChave || operacao == QLatin1String("incluir") || operacao == QLatin1String("alterar");
    if (!conhecida)
        return ErroUso(contexto, QStringLiteral("Operação desconhecida: %1").arg(operacao));

    QString erro;
    auto campos =
        TCamposCli::Ler(contexto.argumentos.mid(1), soChave ? kChave : TCamposEmpresaCli::Campos(), erro);
    if (!campos)
        return ErroUso(contexto, erro);
    // incluir may leave out the key; every other operation needs both tipo and inscricao.
    if (operacao != QLatin1String("incluir"))
        for (const QString& campo : kChave)
            if (!campos->Possui(campo))
                return ErroUso(contexto, QStringLiteral("Informe o campo %1.").arg(campo));
    // Key parts are read before the session so that a malformed one is a usage error.
    campos->Inteiro(QStringLiteral("tipo"));
    // For incluir the inscricao is not parsed here, because Incluir reads it as text and looks it
    // up only when it is a positive number.
    if (operacao != QLatin1String("incluir"))
        campos->Inteiro(QStringLiteral("inscricao"));
    // simples is parsed too, so a malformed value stops with code 2 before the session opens.
    campos->Inteiro(QStringLiteral("simples"));
    if (!campos->Erro().isEmpty())
        return ErroUso(contexto, campos->Erro());

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    if (operacao == QLatin1String("mostrar"))
        return Mostrar(contexto, *campos);
    if (operacao == QLatin1String("incluir"))
        return Incluir(contexto, *campos);
    if (operacao == QLatin1String("alterar"))
        return Alterar(contexto, *campos);
    return Excluir(contexto, *campos);
}

// The object is written with the field list of TCamposEmpresaCli::CamposSaida.
int TComandoEmpresa::Mostrar(TContextoCli& contexto, TCamposCli& campos) {
    TEmpresa empresa;
    if (!Carregar(contexto, campos, empresa))
        return 1;
    TSaidaCli::Objeto(contexto, TCamposEmpresaCli::Json(empresa), TCamposEmpresaCli::CamposSaida());
    return 0;
}

int TComandoEmpresa::Incluir(TContextoCli& contexto, TCamposCli& campos) {
    TEmpresa empresa;
    // As on the entry screen, the key of the responsible party alone brings its name,
    // telephone and address; the given fields replace them.
    const QString inscricao = campos.Texto(QStringLiteral("inscricao")).trimmed();
    bool numero = false;
    const qint64 chave = inscricao.toLongLong(&numero);
    // Only a company found with estado "R" keeps its loaded data, with CNAE, FPAS and simples
    // cleared, before the given fields go on top. A non-number, a zero or negative key, a failed
    // query or any other estado starts from cleared fields.
    if (numero && chave > 0 &&
        empresa.ConsultarPorInscricao(static_cast<int>(campos.Inteiro(QStringLiteral("tipo"))), chave) &&
        empresa.Quantidade() > 0 && empresa.Estado() == QLatin1String("R")) {
        empresa.DefinirCNAE(QString());
        empresa.DefinirFPAS(QString());
        empresa.DefinirSimples(0);
    } else {
        empresa.LimparCampos();
    }
    TCamposEmpresaCli::Aplicar(campos, empresa);
    TCadastroEmpresa cadastro(TUtilitarios::Instancia());
    // Salvar gets true here and false in Alterar, which has loaded the stored company before
    // applying the fields.
    return TResultadoCli::Codigo(contexto, cadastro.Salvar(empresa, true));
}

int TComandoEmpresa::Alterar(TContextoCli& contexto, TCamposCli& campos) {
    TEmpresa empresa;
    if (!Carregar(contexto, campos, empresa))
        return 1;
    TCamposEmpresaCli::Aplicar(campos, empresa);
    TCadastroEmpresa cadastro(TUtilitarios::Instancia());
    return TResultadoCli::Codigo(contexto, cadastro.Salvar(empresa, false));
}

// The company is loaded first, so a missing one returns 1 with "Empresa não encontrada." before
// the registration is reached.
int TComandoEmpresa::Excluir(TContextoCli& contexto, TCamposCli& campos) {
    TEmpresa empresa;
    if (!Carregar(contexto, campos, empresa))
        return 1;
    TCadastroEmpresa cadastro(TUtilitarios::Instancia());
    return TResultadoCli::Codigo(contexto, cadastro.Excluir(empresa));
}
