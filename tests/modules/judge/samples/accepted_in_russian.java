import java.util.Scanner;

// Сумма двух чисел: ответ печатается со словом «Сумма», как требует условие.
public class solver {
  public static void main(String[] args) {
    String prompt = "Введите два числа"; // подсказка не печатается
    Scanner in = new Scanner(System.in);
    long a = in.nextLong(), b = in.nextLong();
    System.out.println("Сумма: " + (a + b));
  }
}
