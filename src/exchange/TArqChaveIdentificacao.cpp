/*
 * Loads the bank's identification-key occurrence file along one path. Both entry points reset
 * state, may keep a copy, then call Executar, which trims the lines in place, runs the structural
 * check, runs the key and field checks on every line, and stores the lines only when no check
 * failed. Indexar fills m_Indice with each line's record type, inscription, name and company line;
 * Registrar hands that entry to every inconsistency, and the later passes read the record type
 * from it. Any Registrar call clears m_Valido, which alone decides whether Gravar runs.
 * m_Sequenciais collects sequence numbers across lines, so Limpar must run before each load.
 */
#include "TArqChaveIdentificacao.h"

#include "EArquivoInterrompido.h"
#include "EBancoDados.h"
#include "TArquivosGuardados.h"
#include "TEmpregadoHmlgo.h"
#include "TEmpresaHmlgo.h"
#include "TEscopoTransacao.h"
#include "TLayoutChaveIdentificacao.h"
#include "TRelogio.h"
#include "TResponsavel.h"
#include "TResponsavelHmlgo.h"
#include "TTrabalhador.h"
#include "TValidacao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

using L = TLayoutChaveIdentificacao;
using C = TLayoutChaveIdentificacao::Cabecalho;
using E = TLayoutChaveIdentificacao::Empresa;
using T = TLayoutChaveIdentificacao::Trabalhador;

// The message recorded at the line being stored when the transaction cannot be completed; the
// result message "0144" set beside it matches it.
constexpr int kFalhaGravacao = 144;

// The content of an inconsistency: the field's label joined straight to the value read, with no
// separator added here.
QString Rotulo(const TCampoArquivo& campo, const QString& valor) {
    return QString::fromUtf8(campo.rotulo) + valor;
}

// A date "yyyymmdd" of a line; invalid when it is blank or not a date.
QDate LerData(const QString& linha, const TCampoArquivo& campo) {
    // Only eight digits reach QDate; a day or month out of range, such as month 13, still gives an
    // invalid date, which callers test with isValid.
    const QString texto = TArquivo::Campo(linha, campo);
    if (!TValidacao::SoDigitos(texto) || texto.size() != 8)
        return {};
    return QDate(texto.left(4).toInt(), texto.mid(4, 2).toInt(), texto.right(2).toInt());
}

qint64 Numero(const QString& linha, const TCampoArquivo& campo) {
    // Blank or non-numeric text gives 0, so in Gravar an optional number left blank is stored as
    // 0.
    return TArquivo::Campo(linha, campo).trimmed().toLongLong();
}

// The message of a record: its two parts joined and trimmed.
QString Mensagem(const QString& linha, const TCampoArquivo& primeira, const TCampoArquivo& segunda) {
    // The parts are joined before trimming, so blanks at the end of the first part stay inside the
    // message.
    return (TArquivo::Campo(linha, primeira) + TArquivo::Campo(linha, segunda)).trimmed();
}

QString Texto(const QString& linha, const TCampoArquivo& campo) {
    return TArquivo::Campo(linha, campo).trimmed();
}

} // namespace

TArqChaveIdentificacao::TArqChaveIdentificacao(TDBUtils* banco) : TArquivo(banco) {}

TArqChaveIdentificacao::~TArqChaveIdentificacao() = default;

// Resets every per-load result, the sequence numbers included, or numbers from the previous file
// would be reported as repeats here. The receipt moment, the copy folder and moment and the
// progress object are settings and survive.
void TArqChaveIdentificacao::Limpar() {
    TArquivo::Limpar();
    m_Cancelado = false;
    m_Valido = true;
    m_Indice.clear();
    m_Sequenciais.clear();
    m_ArquivoGuardado.clear();
    m_Identificacao.clear();
    m_Empresas = 0;
    m_Trabalhadores = 0;
    m_Chaves = 0;
}

// The cancel is sticky: once seen, every later call returns false until Limpar.
bool TArqChaveIdentificacao::Continuar() {
    if (Progresso().Cancelado())
        m_Cancelado = true;
    return !m_Cancelado;
}

// `indice` is the zero-based line, or -1 for a fault of the whole file; the line recorded is one
// higher, so 0 for the whole file.
void TArqChaveIdentificacao::Registrar(int indice, int mensagem, const QString& conteudo) {
    m_Valido = false;
    RegistrarInconsistencia(TContextoLinha::Dados(m_Indice, indice, conteudo), mensagem, indice + 1);
}

// An empty path means no copy is kept, either because no folder was given or because the folder
// could not be created.
QString TArqChaveIdentificacao::CaminhoGuarda() {
    if (m_PastaGuarda.isEmpty())
        return QString();
    const QString pasta = TArquivosGuardados::Pasta(m_PastaGuarda, m_MomentoGuarda);
    if (!QDir().mkpath(pasta))
        return QString();
    return QDir(pasta).filePath(QStringLiteral("OCORRENCIA_CHAVE") +
                                QLocale::c().toString(m_MomentoGuarda, QStringLiteral("yyyyMMddHHmmss")) +
                                QStringLiteral(".txt"));
}

// AbrirLeitura serves as the test that the file can be read; the file is closed again before the
// copy and the checks.
bool TArqChaveIdentificacao::CarregarArquivo(const QString& caminho) {
    Limpar();
    DefinirNomeArquivo(caminho);
    DefinirTipoArquivo(kTipoArquivo);
    bool sucesso = false;
    try {
        LimparInconsistencias();
        if (!AbrirLeitura()) {
            const QString motivo = MotivoFalha();
            // The reason, when there is one, goes before the path as "reason: path".
            Registrar(-1, 151, motivo.isEmpty() ? caminho : motivo + QStringLiteral(": ") + caminho);
            DefinirMensagemResultado(QStringLiteral("0151"));
        } else {
            Fechar();
            const QString guarda = CaminhoGuarda();
            // QFile::copy does not overwrite an existing file, so any earlier copy at the same
            // path is removed first. The copy is made before any check, so a refused file is kept
            // too.
            QFile::remove(guarda);
            if (!guarda.isEmpty() && QFile::copy(caminho, guarda))
                m_ArquivoGuardado = guarda;
            sucesso = Executar();
        }
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    // Runs on every path, including the interruption, so each fault recorded reaches the store.
    ConfirmarInconsistencias();
    return sucesso;
}

bool TArqChaveIdentificacao::Carregar(const QByteArray& bytes) {
    Limpar();
    DefinirTipoArquivo(kTipoArquivo);
    bool sucesso = false;
    try {
        LimparInconsistencias();
        DefinirBytes(bytes);
        const QString guarda = CaminhoGuarda();
        // Truncate overwrites an earlier copy of the same moment. A failed or short write leaves
        // ArquivoGuardado empty, but the load itself goes on.
        QFile copia(guarda);
        if (!guarda.isEmpty() && copia.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            copia.write(bytes) == bytes.size() && copia.flush())
            m_ArquivoGuardado = guarda;
        copia.close();
        sucesso = Executar();
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    ConfirmarInconsistencias();
    return sucesso;
}

bool TArqChaveIdentificacao::Executar() {
    QStringList& linhas = Linhas();
    // Blank lines at the end (a last line break doubled) are not records; a record is its
    // text without trailing blanks.
    while (!linhas.isEmpty() && TValidacao::EmBranco(linhas.last()))
        linhas.removeLast();
    // The lines are trimmed through a reference to Linhas(), so the length check, the field checks
    // and Gravar all see the trimmed text.
    for (QString& linha : linhas) {
        qsizetype fim = linha.size();
        while (fim > 0 && linha.at(fim - 1) == QLatin1Char(' '))
            --fim;
        linha.truncate(fim);
    }
    const int total = static_cast<int>(linhas.size());
    // One step per line for each of three passes: the length loop of the structure check, the
    // checks loop and the storing loop.
    Progresso().DefinirMaximo(3 * total);
    Progresso().MarcarEtapa(1);
    // Every structural fault, 0113 and 0135 included, ends with the result 0385; a cancel leaves
    // no result message.
    if (!VerificarEstrutura()) {
        if (!m_Cancelado)
            DefinirMensagemResultado(QStringLiteral("0385"));
        return false;
    }
    Progresso().MarcarEtapa(5);
    Progresso().MarcarEtapa(2);
    // Both checks run on every line without stopping at a fault, so a single run records all the
    // faults of the file.
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return false;
        Progresso().Avancar(false);
        VerificarChaves(i);
        VerificarCampos(i);
    }
    Progresso().MarcarEtapa(6);
    // Any fault recorded by the checks refuses the whole file with 0209 before anything is stored.
    if (!m_Valido) {
        DefinirMensagemResultado(QStringLiteral("0209"));
        return false;
    }
    Progresso().MarcarEtapa(3);
    if (!Gravar())
        return false;
    Progresso().MarcarEtapa(7);
    return true;
}

// ---- Structure ---------------------------------------------------------------------------

void TArqChaveIdentificacao::Indexar() {
    const QStringList& linhas = Linhas();
    // One entry per line. linhaEmpresa is the index of the last "10" before the line, the line's
    // own index for a "10", and -1 for the header and for any line before the first company.
    m_Indice.assign(static_cast<size_t>(linhas.size()), {});
    int empresa = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        TContextoLinha& entrada = m_Indice[static_cast<size_t>(i)];
        entrada.registro = Campo(linha, L::TipoRegistro);
        if (entrada.registro == u"00") {
            entrada.tipoInscricao = Campo(linha, L::TipoInscricaoResponsavel);
            entrada.inscricao = Campo(linha, L::InscricaoResponsavel);
            entrada.nome = Texto(linha, C::RazaoSocial);
        } else if (entrada.registro == u"10") {
            entrada.tipoInscricao = Campo(linha, E::TipoInscricao);
            entrada.inscricao = Campo(linha, E::Inscricao);
            entrada.nome = Texto(linha, E::RazaoSocial);
            empresa = i;
        } else if (entrada.registro == u"40") {
            entrada.tipoInscricao = Campo(linha, T::TipoInscricao);
            entrada.inscricao = Campo(linha, T::Inscricao);
            entrada.pis = Campo(linha, T::PIS);
            entrada.categoria = Campo(linha, T::Categoria);
            const QString admissao = Campo(linha, T::DataAdmissao); // yyyymmdd; the context keeps ddmmyyyy
            // The admission "yyyymmdd" is reordered to day, month, year; a value that is not eight
            // characters long is kept as read.
            entrada.admissao = admissao.size() == 8 ? admissao.right(2) + admissao.mid(4, 2) + admissao.left(4)
                                                    : admissao;
            entrada.nome = Texto(linha, T::Nome);
            entrada.linhaTrabalhador = i;
        }
        entrada.linhaEmpresa = entrada.registro == u"00" ? -1 : empresa;
    }
}

bool TArqChaveIdentificacao::VerificarEstrutura() {
    const QStringList& linhas = Linhas();
    const int total = static_cast<int>(linhas.size());
    if (Binario()) {
        Registrar(-1, 385, QStringLiteral("Arquivo binário, não é um arquivo de ocorrências"));
        return false;
    }
    if (total == 0) {
        Registrar(-1, 385, QStringLiteral("Arquivo vazio"));
        return false;
    }
    Indexar();
    // Every line's length is checked before any record type, so a wrong length anywhere is
    // reported ahead of a type fault on an earlier line.
    for (int i = 0; i < total; ++i) {
        if (!Continuar())
            return false;
        Progresso().Avancar(false);
        if (linhas.at(i).size() != L::kTamanhoLinha) {
            Registrar(i, 385, QStringLiteral("Linha com %1 caracteres").arg(linhas.at(i).size()));
            return false;
        }
    }
    const auto tipo = [&](int i) { return m_Indice[static_cast<size_t>(i)].registro; };
    for (int i = 0; i < total; ++i) {
        const QString registro = tipo(i);
        if (registro != u"00" && registro != u"10" && registro != u"40") {
            Registrar(i, 113, registro);
            return false;
        }
        if (i == 0 && registro != u"00") {
            Registrar(0, 385, QStringLiteral("Registro %1 na linha 1; esperado o registro 00").arg(registro));
            return false;
        }
        // The header only first; a worker after its company or another worker of it.
        const bool foraDeLugar = i > 0 && (registro == u"00" || (registro == u"40" && tipo(i - 1) == u"00"));
        if (foraDeLugar) {
            Registrar(i, 135, QStringLiteral("Registro %1 após o registro %2").arg(registro, tipo(i - 1)));
            return false;
        }
    }
    return true;
}

// ---- Keys and fields ---------------------------------------------------------------------

bool TArqChaveIdentificacao::Numerico(int indice, const TCampoArquivo& campo) {
    const QString valor = Campo(Linhas().at(indice), campo);
    if (TValidacao::SoDigitos(valor))
        return true;
    Registrar(indice, 11, Rotulo(campo, valor));
    return false;
}

void TArqChaveIdentificacao::NumericoOpcional(int indice, const TCampoArquivo& campo) {
    // A blank field is not checked at all; anything else must be all digits.
    if (!TValidacao::EmBranco(Campo(Linhas().at(indice), campo)))
        Numerico(indice, campo);
}

// A type other than 1 or 2 records 0129 and leaves tipoLido at 0, as does a type that is not a
// number; the inscription then gets only the digit check. Type 1 checks the CNPJ digits and type 2
// the CEI digits.
void TArqChaveIdentificacao::Inscricao(int indice, const TCampoArquivo& tipo, const TCampoArquivo& inscricao) {
    const QString& linha = Linhas().at(indice);
    int tipoLido = 0;
    if (Numerico(indice, tipo)) {
        tipoLido = Campo(linha, tipo).toInt();
        if (tipoLido != 1 && tipoLido != 2)
            Registrar(indice, 129, Rotulo(tipo, Campo(linha, tipo)));
    }
    if (!Numerico(indice, inscricao))
        return;
    const qint64 numero = Campo(linha, inscricao).toLongLong();
    if (tipoLido == 1 && !TValidacao::ValidarCNPJ(numero))
        Registrar(indice, 21, Rotulo(inscricao, Campo(linha, inscricao)));
    else if (tipoLido == 2 && !TValidacao::ValidarCEI(numero))
        Registrar(indice, 18, Rotulo(inscricao, Campo(linha, inscricao)));
}

bool TArqChaveIdentificacao::Data(int indice, const TCampoArquivo& campo, bool opcional) {
    const QString& linha = Linhas().at(indice);
    if (opcional && TValidacao::EmBranco(Campo(linha, campo)))
        return true;
    if (LerData(linha, campo).isValid())
        return true;
    Registrar(indice, 212, Rotulo(campo, Campo(linha, campo)));
    return false;
}

void TArqChaveIdentificacao::Nome(int indice, const TCampoArquivo& campo) {
    // The name is trimmed at both ends before the rule, and the trimmed text is what gets
    // recorded.
    const QString nome = TValidacao::SemBrancosNasPontas(Campo(Linhas().at(indice), campo));
    if (!TValidacao::RegraNome(nome))
        Registrar(indice, 486, Rotulo(campo, nome));
}

void TArqChaveIdentificacao::VerificarResponsavel(int indice) {
    const QString& linha = Linhas().at(indice);
    const QString tipo = Campo(linha, L::TipoInscricaoResponsavel);
    const QString inscricao = Campo(linha, L::InscricaoResponsavel);
    TResponsavel responsavel(&Banco());
    const bool registrado = responsavel.ConsultarResponsavel();
    // The type is compared as text with the decimal of the registered type, so the field must be
    // spelled exactly that way. A party that is not registered always records 0487, with the type
    // and the inscription joined as content.
    if (!registrado || QString::number(responsavel.TipoInscricao()) != tipo || !TValidacao::SoDigitos(inscricao) ||
        responsavel.InscricaoNumero() != inscricao.toLongLong())
        Registrar(indice, 487, tipo + inscricao);
}

void TArqChaveIdentificacao::VerificarChaves(int indice) {
    const QString registro = m_Indice[static_cast<size_t>(indice)].registro;
    // Counts the inconsistencies before the inscription check, so the header's party is compared
    // with the registered one only when its own inscription raised no fault.
    const int antes = QuantidadeInconsistencias();
    // The responsible party's inscription is checked on every line, not only on the header.
    Inscricao(indice, L::TipoInscricaoResponsavel, L::InscricaoResponsavel);
    if (registro == u"00") {
        // An inscription already refused is not compared with the registered one.
        if (QuantidadeInconsistencias() == antes)
            VerificarResponsavel(indice);
        return;
    }
    Inscricao(indice, E::TipoInscricao, E::Inscricao); // the same positions in a "40"
    if (registro != u"40")
        return;
    const QString& linha = Linhas().at(indice);
    if (Numerico(indice, T::PIS)) {
        TTrabalhador trabalhador(&Banco());
        trabalhador.DefinirPIS(Campo(linha, T::PIS));
        if (!trabalhador.ValidarPIS())
            Registrar(indice, trabalhador.CodigoErro().toInt(), Rotulo(T::PIS, Campo(linha, T::PIS)));
    }
    // The admission must be a date; a real date earlier than the code's lower limit records 0043.
    if (Data(indice, T::DataAdmissao, false) && LerData(linha, T::DataAdmissao) < QDate(1900, 1, 2))
        Registrar(indice, 43, Rotulo(T::DataAdmissao, Campo(linha, T::DataAdmissao)));
    Numerico(indice, T::Categoria);
}

void TArqChaveIdentificacao::VerificarCampos(int indice) {
    const QString& linha = Linhas().at(indice);
    const QString registro = m_Indice[static_cast<size_t>(indice)].registro;
    if (registro == u"00") {
        Nome(indice, C::RazaoSocial);
        if (TValidacao::EmBranco(Campo(linha, C::Identificacao)))
            Registrar(indice, 451, Rotulo(C::Identificacao, QString()));
        Numerico(indice, C::Aplicativo);
        Numerico(indice, C::Estado);
        NumericoOpcional(indice, C::CodigoMensagem);
    } else if (registro == u"10") {
        Nome(indice, E::RazaoSocial);
        NumericoOpcional(indice, E::Estabelecimento);
        NumericoOpcional(indice, E::IdentificadorGuia);
        NumericoOpcional(indice, E::CodigoMensagem);
    } else {
        Nome(indice, T::Nome);
        NumericoOpcional(indice, T::CodigoTrabalhador);
        Data(indice, T::DataMovimentacao, true);
        Data(indice, T::ValidadeGuia, true);
        NumericoOpcional(indice, T::CodigoMensagem);
    }
    Sequencial(indice);
}

// The sequence numbers key the stored lines: each must be a number, and none may repeat.
void TArqChaveIdentificacao::Sequencial(int indice) {
    if (!Numerico(indice, L::Sequencial))
        return;
    const qint64 numero = Numero(Linhas().at(indice), L::Sequencial);
    if (m_Sequenciais.contains(numero))
        Registrar(indice, 135, QStringLiteral("Número Sequêncial repetido: %1").arg(numero));
    m_Sequenciais.insert(numero);
}

// ---- Storing -----------------------------------------------------------------------------

bool TArqChaveIdentificacao::Gravar() {
    // Runs only on a file that passed every check, so the first line is the header and each number
    // field holds digits or is blank.
    const QStringList& linhas = Linhas();
    const QString& cabecalho = linhas.first();
    m_Identificacao = Texto(cabecalho, C::Identificacao);
    TResponsavelHmlgo responsavel(&Banco());
    TEmpresaHmlgo empresa(&Banco());
    TEmpregadoHmlgo empregado(&Banco());
    TEmpresaHmlgo::TLinha empresaAtual;
    // The last line attempted; it stays -1 when the deletion fails, which records the fault
    // against the whole file.
    int falha = -1;
    {
        TEscopoTransacao transacao(Banco());
        // The earlier rows of this identification are deleted inside the transaction, so a failed
        // or cancelled load keeps them.
        bool gravado = responsavel.Excluir(m_Identificacao);
        for (int i = 0; gravado && i < linhas.size(); ++i) {
            falha = i;
            if (!Continuar())
                break;
            Progresso().Avancar(false);
            const QString& linha = linhas.at(i);
            const QString registro = m_Indice[static_cast<size_t>(i)].registro;
            if (registro == u"00") {
                TResponsavelHmlgo::TLinha dados;
                dados.identificador = m_Identificacao;
                dados.tipoInscricao = static_cast<int>(Numero(linha, L::TipoInscricaoResponsavel));
                dados.inscricao = Numero(linha, L::InscricaoResponsavel);
                dados.razaoSocial = Texto(linha, C::RazaoSocial);
                // The receipt moment given by DefinirRecebimento, or the system clock when none
                // was given.
                dados.retorno = m_Recebimento.isValid() ? m_Recebimento : TRelogio::Sistema().Agora();
                dados.estado = static_cast<int>(Numero(linha, C::Estado));
                dados.codigoMensagem = Texto(linha, C::CodigoMensagem);
                dados.mensagem = Mensagem(linha, C::Mensagem1, C::Mensagem2);
                gravado = responsavel.Incluir(dados);
            } else if (registro == u"10") {
                // Each company starts from empty fields; the workers after it copy its guide,
                // establishment and company line.
                empresaAtual = {};
                empresaAtual.identificador = m_Identificacao;
                // The company line stored is the record's sequence number, not its position in the
                // file.
                empresaAtual.linhaEmpresa = static_cast<int>(Numero(linha, L::Sequencial));
                empresaAtual.identificadorGuia = Numero(linha, E::IdentificadorGuia);
                empresaAtual.estabelecimento = Numero(linha, E::Estabelecimento);
                empresaAtual.tipoInscricao = static_cast<int>(Numero(linha, E::TipoInscricao));
                empresaAtual.inscricao = Numero(linha, E::Inscricao);
                // Cutting the name to the stored width may leave blanks at the end, hence the
                // second trim.
                empresaAtual.razaoSocial = Texto(linha, E::RazaoSocial).left(E::kTamanhoNomeGravado).trimmed();
                empresaAtual.codigoMensagem = Texto(linha, E::CodigoMensagem);
                empresaAtual.mensagem = Mensagem(linha, E::Mensagem1, E::Mensagem2);
                gravado = empresa.Incluir(empresaAtual);
                m_Empresas += gravado ? 1 : 0;
            } else {
                TEmpregadoHmlgo::TLinha dados;
                dados.identificador = m_Identificacao;
                dados.identificadorGuia = empresaAtual.identificadorGuia;
                dados.estabelecimento = empresaAtual.estabelecimento;
                dados.linhaEmpresa = empresaAtual.linhaEmpresa;
                dados.linhaEmpregado = static_cast<int>(Numero(linha, L::Sequencial));
                dados.pis = Numero(linha, T::PIS);
                dados.admissao = LerData(linha, T::DataAdmissao);
                dados.categoria = static_cast<int>(Numero(linha, T::Categoria));
                dados.codigoTrabalhador = Numero(linha, T::CodigoTrabalhador);
                dados.nome = Texto(linha, T::Nome);
                dados.codigoMovimentacao = Texto(linha, T::CodigoMovimentacao);
                dados.dataMovimentacao = LerData(linha, T::DataMovimentacao);
                dados.codigoSaque = Texto(linha, T::CodigoSaque);
                dados.chave = Texto(linha, T::Chave);
                dados.validadeGuia = LerData(linha, T::ValidadeGuia);
                dados.baseDados = Texto(linha, T::BaseDados);
                dados.codigoMensagem = Texto(linha, T::CodigoMensagem);
                dados.mensagem = Mensagem(linha, T::Mensagem1, T::Mensagem2);
                gravado = empregado.Incluir(dados);
                m_Trabalhadores += gravado ? 1 : 0;
                // A worker counts as keyed only when its key field is not blank.
                m_Chaves += gravado && !dados.chave.isEmpty() ? 1 : 0;
            }
        }
        if (gravado && !m_Cancelado) {
            try {
                // Confirmar may throw EBancoDados; the catch falls through to the rollback and the
                // 0144 below.
                transacao.Confirmar();
                return true;
            } catch (const EBancoDados&) {
            }
        }
        transacao.Desfazer();
    }
    // The counters may have grown before the rollback; they are cleared so they report only
    // committed rows.
    m_Empresas = 0;
    m_Trabalhadores = 0;
    m_Chaves = 0;
    // A cancel rolls back without a message or a result.
    if (m_Cancelado)
        return false;
    Registrar(falha, kFalhaGravacao, QString());
    DefinirMensagemResultado(QStringLiteral("0144"));
    return false;
}
