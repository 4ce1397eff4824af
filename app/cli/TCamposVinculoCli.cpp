/*
 * Maps a worker, the worker's bond and the bond's termination to one flat JSON object and back.
 * Json reads the three entities reached from the worker, and Chave builds the bond's key from its
 * five key fields. Aplicar copies the given fields through small helpers that choose a parser by
 * kind: text, whole number, amount or date. Malformed numbers and dates go into the fields' error,
 * which the caller must check. The only refusal Aplicar returns itself is the balance rule at its
 * end.
 */
#include "TCamposVinculoCli.h"

#include "TCamposCli.h"
#include "TConversao.h"
#include "TRescisao.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

namespace {
QString TextoInscricao(qint64 numero) {
    // Example: 123 gives "00000000000123". Zero means no inscription and gives an empty text
    // instead of fourteen zeros.
    return numero == 0 ? QString() : QStringLiteral("%1").arg(numero, 14, 10, QChar(u'0'));
}
} // namespace

QStringList TCamposVinculoCli::Campos() {
    // These names are also the JSON keys in Json and the keys read in Aplicar. A field added here
    // must be written and applied there too.
    return {// worker
            QStringLiteral("pis"), QStringLiteral("nome"), QStringLiteral("cpf"), QStringLiteral("sexo"),
            QStringLiteral("grauInstrucao"), QStringLiteral("ctps"), QStringLiteral("serieCtps"),
            QStringLiteral("nascimento"),
            // bond
            QStringLiteral("tipo"), QStringLiteral("inscricao"), QStringLiteral("categoria"),
            QStringLiteral("admissao"), QStringLiteral("opcao"), QStringLiteral("movimentacao"),
            QStringLiteral("codigoMovimentacao"), QStringLiteral("codigoSaque"), QStringLiteral("cbo"),
            QStringLiteral("avisoPrevio"), QStringLiteral("inicioAvisoPrevio"),
            QStringLiteral("horasSemanais"), QStringLiteral("reposicaoVagas"), QStringLiteral("tipoTomador"),
            QStringLiteral("inscricaoTomador"), QStringLiteral("banco"), QStringLiteral("agencia"),
            QStringLiteral("conta"),
            // termination
            QStringLiteral("dataDissidio"), QStringLiteral("valorDissidio"),
            QStringLiteral("remuneracaoAnterior"), QStringLiteral("remuneracaoRescisao"),
            QStringLiteral("valorAvisoPrevio"), QStringLiteral("tipoPensao"), QStringLiteral("valorPensao"),
            QStringLiteral("saldoRescisorio")};
}

QStringList TCamposVinculoCli::CamposChave() {
    // These are the fields that identify a bond, and Chave reads exactly these.
    return {QStringLiteral("tipo"), QStringLiteral("inscricao"), QStringLiteral("pis"),
            QStringLiteral("categoria"), QStringLiteral("admissao")};
}

QStringList TCamposVinculoCli::CamposSaida() {
    // Json writes these three fields, but Aplicar never reads them.
    return Campos() << QStringLiteral("estadoMovimento") << QStringLiteral("inconsistente")
                    << QStringLiteral("origemSaldo");
}

QJsonObject TCamposVinculoCli::Json(TTrabalhador& trabalhador) {
    TVinculo& vinculo = trabalhador.Vinculo();
    TRescisao& rescisao = vinculo.Rescisao();
    QJsonObject objeto;
    objeto[QStringLiteral("pis")] = trabalhador.PIS();
    objeto[QStringLiteral("nome")] = trabalhador.Nome().trimmed();
    objeto[QStringLiteral("cpf")] = trabalhador.CPF();
    objeto[QStringLiteral("sexo")] = trabalhador.Sexo();
    objeto[QStringLiteral("grauInstrucao")] = trabalhador.GrauInstrucao().trimmed();
    objeto[QStringLiteral("ctps")] = trabalhador.CTPS().trimmed();
    objeto[QStringLiteral("serieCtps")] = trabalhador.SerieCTPS().trimmed();
    // Every date field, here and below, is turned into text by TConversao::TextoData.
    objeto[QStringLiteral("nascimento")] = TConversao::TextoData(trabalhador.DataNascimento());

    objeto[QStringLiteral("tipo")] = vinculo.TipoInscricao();
    // On the bond the inscriptions are stored as numbers, and they are shown padded to 14 digits.
    objeto[QStringLiteral("inscricao")] = TextoInscricao(vinculo.Inscricao());
    objeto[QStringLiteral("categoria")] = vinculo.Categoria();
    objeto[QStringLiteral("admissao")] = TConversao::TextoData(vinculo.DataAdmissao());
    objeto[QStringLiteral("opcao")] = TConversao::TextoData(vinculo.DataOpcao());
    objeto[QStringLiteral("movimentacao")] = TConversao::TextoData(vinculo.DataMovimentacao());
    objeto[QStringLiteral("codigoMovimentacao")] = vinculo.CodigoMovimentacao();
    objeto[QStringLiteral("codigoSaque")] = vinculo.CodigoSaque();
    objeto[QStringLiteral("cbo")] = vinculo.CBO();
    objeto[QStringLiteral("avisoPrevio")] = vinculo.AvisoPrevio();
    objeto[QStringLiteral("inicioAvisoPrevio")] = TConversao::TextoData(vinculo.DataInicioAvisoPrevio());
    objeto[QStringLiteral("horasSemanais")] = vinculo.HorasSemanais();
    objeto[QStringLiteral("reposicaoVagas")] = vinculo.ReposicaoVagas();
    objeto[QStringLiteral("tipoTomador")] = vinculo.TipoInscricaoTomador();
    objeto[QStringLiteral("inscricaoTomador")] = TextoInscricao(vinculo.InscricaoTomador());
    objeto[QStringLiteral("banco")] = vinculo.BancoConta();
    objeto[QStringLiteral("agencia")] = vinculo.Agencia();
    objeto[QStringLiteral("conta")] = vinculo.Conta();

    objeto[QStringLiteral("dataDissidio")] = TConversao::TextoData(rescisao.DataDissidio());
    objeto[QStringLiteral("valorDissidio")] = rescisao.ValorDissidio();
    objeto[QStringLiteral("remuneracaoAnterior")] = rescisao.RemuneracaoAnterior();
    objeto[QStringLiteral("remuneracaoRescisao")] = rescisao.RemuneracaoRescisao();
    objeto[QStringLiteral("valorAvisoPrevio")] = rescisao.ValorAvisoPrevio();
    objeto[QStringLiteral("tipoPensao")] = rescisao.TipoPensaoAlimenticia().trimmed();
    objeto[QStringLiteral("valorPensao")] = rescisao.PensaoAlimenticia();
    // The balance is shown whatever its origin; origemSaldo tells where it came from.
    objeto[QStringLiteral("saldoRescisorio")] = rescisao.SaldoRescisorio();

    objeto[QStringLiteral("estadoMovimento")] = vinculo.EstadoMovimento();
    objeto[QStringLiteral("inconsistente")] = vinculo.Inconsistente();
    objeto[QStringLiteral("origemSaldo")] = rescisao.OrigemSaldoRescisorio().trimmed();
    return objeto;
}

TChaveVinculo TCamposVinculoCli::Chave(TCamposCli& campos) {
    TChaveVinculo chave;
    // Absent fields give 0 or NullDate. A malformed field records an error and still gives the
    // default, so campos.Erro() should be checked before the key is used.
    chave.tipoInscricao = static_cast<int>(campos.Inteiro(QStringLiteral("tipo")));
    chave.inscricao = campos.Inteiro(QStringLiteral("inscricao"));
    chave.pis = campos.Inteiro(QStringLiteral("pis"));
    chave.categoria = static_cast<int>(campos.Inteiro(QStringLiteral("categoria")));
    // A blank admissao gives NullDate, and a text that is not a date gives DataInvalida.
    chave.admissao = campos.Data(QStringLiteral("admissao"));
    return chave;
}

QString TCamposVinculoCli::Aplicar(TCamposCli& campos, TTrabalhador& trabalhador) {
    TVinculo& vinculo = trabalhador.Vinculo();
    TRescisao& rescisao = vinculo.Rescisao();
    // Each helper does nothing for an absent field, so the entity keeps its value. This helper
    // trims every text, unlike the shared holder fields.
    auto texto = [&campos](const char* campo, auto&& definir) {
        if (campos.Possui(QLatin1String(campo)))
            definir(campos.Texto(QLatin1String(campo)).trimmed());
    };
    // The digit limit comes from DigitosCampo, for example 1 for sexo and 14 for inscricaoTomador.
    auto inteiro = [&campos](const char* campo, auto&& definir) {
        if (campos.Possui(QLatin1String(campo)))
            definir(campos.Inteiro(QLatin1String(campo)));
    };
    auto decimal = [&campos](const char* campo, auto&& definir) {
        if (campos.Possui(QLatin1String(campo)))
            definir(campos.Dinheiro(QLatin1String(campo)));
    };
    auto data = [&campos](const char* campo, auto&& definir) {
        if (campos.Possui(QLatin1String(campo)))
            definir(campos.Data(QLatin1String(campo)));
    };

    // PIS is stored twice: as text on the worker and as a number on the bond. For a non-numeric
    // text, toLongLong gives 0.
    texto("pis", [&](const QString& valor) {
        trabalhador.DefinirPIS(valor);
        vinculo.DefinirPIS(valor.toLongLong());
    });
    texto("nome", [&](const QString& valor) { trabalhador.DefinirNome(valor); });
    texto("cpf", [&](const QString& valor) { trabalhador.DefinirCPF(valor); });
    inteiro("sexo", [&](qint64 valor) { trabalhador.DefinirSexo(static_cast<int>(valor)); });
    texto("grauInstrucao", [&](const QString& valor) { trabalhador.DefinirGrauInstrucao(valor); });
    texto("ctps", [&](const QString& valor) { trabalhador.DefinirCTPS(valor); });
    texto("serieCtps", [&](const QString& valor) { trabalhador.DefinirSerieCTPS(valor); });
    data("nascimento", [&](TDateTime valor) { trabalhador.DefinirDataNascimento(valor); });

    inteiro("tipo", [&](qint64 valor) { vinculo.DefinirTipoInscricao(static_cast<int>(valor)); });
    // Here inscricao is a number of up to 14 digits, unlike the holder's inscricao, which is text.
    inteiro("inscricao", [&](qint64 valor) { vinculo.DefinirInscricao(valor); });
    inteiro("categoria", [&](qint64 valor) { vinculo.DefinirCategoria(static_cast<int>(valor)); });
    data("admissao", [&](TDateTime valor) { vinculo.DefinirDataAdmissao(valor); });
    data("opcao", [&](TDateTime valor) { vinculo.DefinirDataOpcao(valor); });
    data("movimentacao", [&](TDateTime valor) { vinculo.DefinirDataMovimentacao(valor); });
    // These codes are taken as trimmed text with no check here.
    texto("codigoMovimentacao", [&](const QString& valor) { vinculo.DefinirCodigoMovimentacao(valor); });
    texto("codigoSaque", [&](const QString& valor) { vinculo.DefinirCodigoSaque(valor); });
    texto("cbo", [&](const QString& valor) { vinculo.DefinirCBO(valor); });
    inteiro("avisoPrevio", [&](qint64 valor) { vinculo.DefinirAvisoPrevio(static_cast<int>(valor)); });
    data("inicioAvisoPrevio", [&](TDateTime valor) { vinculo.DefinirDataInicioAvisoPrevio(valor); });
    inteiro("horasSemanais", [&](qint64 valor) { vinculo.DefinirHorasSemanais(static_cast<int>(valor)); });
    texto("reposicaoVagas", [&](const QString& valor) { vinculo.DefinirReposicaoVagas(valor); });
    inteiro("tipoTomador",
            [&](qint64 valor) { vinculo.DefinirTipoInscricaoTomador(static_cast<int>(valor)); });
    inteiro("inscricaoTomador", [&](qint64 valor) { vinculo.DefinirInscricaoTomador(valor); });
    // The account fields are taken as trimmed texts.
    texto("banco", [&](const QString& valor) { vinculo.DefinirBancoConta(valor); });
    texto("agencia", [&](const QString& valor) { vinculo.DefinirAgencia(valor); });
    texto("conta", [&](const QString& valor) { vinculo.DefinirConta(valor); });

    data("dataDissidio", [&](TDateTime valor) { rescisao.DefinirDataDissidio(valor); });
    // Amounts pass through Dinheiro: no sign, at most two decimals, and at most MaximoDinheiro.
    decimal("valorDissidio", [&](double valor) { rescisao.DefinirValorDissidio(valor); });
    decimal("remuneracaoAnterior", [&](double valor) { rescisao.DefinirRemuneracaoAnterior(valor); });
    decimal("remuneracaoRescisao", [&](double valor) { rescisao.DefinirRemuneracaoRescisao(valor); });
    decimal("valorAvisoPrevio", [&](double valor) { rescisao.DefinirValorAvisoPrevio(valor); });
    texto("tipoPensao", [&](const QString& valor) { rescisao.DefinirTipoPensaoAlimenticia(valor); });
    decimal("valorPensao", [&](double valor) { rescisao.DefinirPensaoAlimenticia(valor); });

    // An empty return means no refusal.
    if (!campos.Possui(QStringLiteral("saldoRescisorio")))
        return QString();
    // The balance informed by the company is editable only while the balance does not come from
    // the worker's accounts; it is then the employer's ("E"), or none ("N") when zero.
    if (rescisao.OrigemSaldoRescisorio().trimmed() == QLatin1String("C"))
        return QStringLiteral("O saldo rescisório vem das contas do trabalhador e não pode ser informado.");
    // A malformed amount records an error, and the default 0 is still passed to
    // InformarSaldoEmpresa.
    rescisao.InformarSaldoEmpresa(campos.Dinheiro(QStringLiteral("saldoRescisorio")));
    return QString();
}
