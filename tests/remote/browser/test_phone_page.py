#!/usr/bin/python3
# The phone page in a real browser: headless Chromium driven by Selenium opens the page served by the
# program (remote_driver: the real window offscreen over the recording parallel port), enters the
# token once, presses program 2 and ON, and sees the step display and the LEDs follow what the
# recording port received; a blackout clicked in the window shows on the page, and the time it took
# is printed (its goal is measured by benchmarks/bench_remote). Run inside a network namespace that
# holds only loopback (scripts/browser-test). Usage: test_phone_page.py <remote_driver> <output dir>
import os
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def fail(message):
    print("browser-test: FAILED: " + message)
    sys.exit(1)


class Program:
    """The program under test, driven through its standard input."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        line = self.process.stdout.readline().split()
        if len(line) != 3 or line[0] != "READY":
            fail("the program did not start its remote control: " + " ".join(line))
        self.port, self.token = int(line[1]), line[2]

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().split()

    def frame(self):
        answer = self.ask("frame")
        return answer[1], int(answer[2])

    def quit(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def browser(profile):
    options = Options()
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile, "--window-size=412,915"):
        options.add_argument(flag)
    options.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def leds(page):
    return page.find_element(By.ID, "leds").get_attribute("data-outputs") or ""


def main():
    driver_path, out_dir = sys.argv[1], sys.argv[2]
    program = Program(driver_path)
    profile = tempfile.mkdtemp(prefix="vestrio-chromium-")
    page = None
    try:
        page = browser(profile)
        wait = WebDriverWait(page, 10, poll_frequency=0.01)
        page.get("http://127.0.0.1:%d/" % program.port)
        # The token, entered once.
        wait.until(lambda p: p.find_element(By.ID, "tokenForm").is_displayed())
        page.find_element(By.ID, "token").send_keys(program.token)
        page.find_element(By.ID, "tokenOk").click()
        wait.until(lambda p: p.find_element(By.ID, "link").text == "en direct")
        wait.until(lambda p: p.find_element(By.ID, "btnProg2").text.endswith("Chenille"))

        # Program 2, then ON: the step display and the LEDs follow playback.
        page.find_element(By.ID, "btnProg2").click()
        wait.until(lambda p: p.find_element(By.ID, "program").text == "2")
        page.find_element(By.ID, "btnOn").click()
        seen = set()

        def following(p):
            seen.add((p.find_element(By.ID, "step").text, leds(p)[:8]))
            return len(seen) >= 4

        wait.until(following)
        if not all(step.isdigit() and patterns.count("1") == 1 for step, patterns in seen):
            fail("the page showed figures program 2 does not have: %s" % sorted(seen))
        # OFF: the page and the recording port agree on the last figure.
        page.find_element(By.ID, "btnOff").click()
        wait.until(lambda p: "down" in p.find_element(By.ID, "btnOff").get_attribute("class"))
        frame, step = program.frame()
        wait.until(lambda p: p.find_element(By.ID, "step").text == str(step) and leds(p)[:8] == frame)
        print("browser-test: program 2 played; stopped at figure %d, outputs %s on the port and on the page" % (step, frame))
        page.save_screenshot(os.path.join(out_dir, "phone-page.png"))

        # A blackout from the window reaches the page.
        start = time.monotonic()
        if program.ask("click btnBlackout") != ["OK"]:
            fail("the window has no blackout button")
        wait.until(lambda p: p.find_element(By.TAG_NAME, "body").get_attribute("data-blackout") == "1")
        elapsed = (time.monotonic() - start) * 1000
        if "active" not in page.find_element(By.ID, "btnBlackout").get_attribute("class"):
            fail("the blackout button does not show the blackout")
        print("browser-test: the window's blackout showed on the page after %.0f ms" % elapsed)
        page.save_screenshot(os.path.join(out_dir, "phone-page-blackout.png"))
        # A wrong token is told on the page, and nothing changes.
        page.execute_script("localStorage.setItem('vestrio.token', 'wrong'); Token = 'wrong';")
        page.find_element(By.ID, "btnOn").click()
        wait.until(lambda p: p.find_element(By.ID, "tokenForm").is_displayed())
        if program.frame()[1] != step:
            fail("a command with a wrong token changed the program")
    finally:
        if page is not None:
            page.quit()
        program.quit()
    print("browser-test: passed")


if __name__ == "__main__":
    main()
